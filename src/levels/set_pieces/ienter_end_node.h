#pragma once

#include "engine/base/event.h"

namespace nightjar {

/// Whoever the exit can walk inside: the hero and hostages. Each is a component, and the exit moves its transform. The
/// exit also raises these events, so a unit need only hold them.
class IEnterEndNode {
public:
    /// It has reached its place inside.
    Event<> eventEntered;
    /// It has turned towards that place, still outside.
    Event<> eventRotatedOutside;
    /// It has made its last turn.
    Event<> eventRotatedInside;

    virtual ~IEnterEndNode() = default;

    /// 0 to stand, 1 to run.
    virtual void SetAnimationRunSpeed(float speed) = 0;
};

}  // namespace nightjar
