#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// Drops its rectangle in from above the screen, stretched by the fall, and lets it wobble back into shape.
class UILogoAppear : public Component {
public:
    static void Describe(Type<UILogoAppear>& type);

private:
    void OnStart() override;
};

}  // namespace nightjar
