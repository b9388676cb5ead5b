#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// A hostage's cage. Freed, it drops off its hostage, its bars swing out and shrink, and then it sinks into the floor.
class CageBreaker : public Component {
public:
    struct CagePart {
        static void Describe(Type<CagePart>& type);

        Ref<Transform> transform;
        Vec3 endAngle;  // local Euler angles that it swings to
    };

    /// `referenceTime` is the hostage's delay before it follows.
    void BreakOpen(float referenceTime);

    static void Describe(Type<CageBreaker>& type);

private:
    Routine Break(float referenceTime);

    List<CagePart> cageParts;
};

}  // namespace nightjar
