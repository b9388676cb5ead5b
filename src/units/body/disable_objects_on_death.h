#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Damageable;

/// Switches off what only the living show.
class DisableObjectsOnDeath : public Component {
public:
    static void Describe(Type<DisableObjectsOnDeath>& type);

private:
    void OnStart() override;
    void DisableObjects();

    Ref<Damageable> damageable;
    List<Ref<Object>> disabledObjects;
};

}  // namespace nightjar
