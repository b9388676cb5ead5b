#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class SpriteRenderer;

/// Lets a row of stains spread on the floor one after another, all in the colour of the first.
class BloodStains : public Component {
public:
    static void Describe(Type<BloodStains>& type);

private:
    void OnStart() override;
    Routine Spread();

    List<Ref<SpriteRenderer>> blood;
};

}  // namespace nightjar
