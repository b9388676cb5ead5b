#pragma once

namespace nightjar {

/// A device that draws power, which a floor button can cut. Nothing in the game turns it back on.
class IPowered {
public:
    virtual ~IPowered() = default;

    virtual void PowerOn() = 0;
    virtual void PowerOff() = 0;
};

}  // namespace nightjar
