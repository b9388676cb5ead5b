#pragma once

namespace nightjar {

/// One state of a turret, which runs its current one every frame.
class IFSMState {
public:
    virtual ~IFSMState() = default;

    virtual void UpdateState() = 0;
};

}  // namespace nightjar
