#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Material;

inline namespace Zantric {

/// Lists the parts of an object that a palette may recolour, so that a pattern can name them by index.
class RefConnector : public Component {
public:
    static void Describe(Type<RefConnector>& type);

    List<Ref<Object>> sceneObjs;
    List<Ref<Material>> materials;
};

}  // namespace Zantric

}  // namespace nightjar
