#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

/// Answers a press on something that the game does not have yet with a passing note beside it.
class UISoonInitter : public Component {
public:
    void ComingSoonUpdate();

    static void Describe(Type<UISoonInitter>& type);

private:
    Vec3 soonShift;
    Ref<Object> animationComingSoon;
};

}  // namespace nightjar
