#pragma once

namespace nightjar {

/// The kinds of device that a jammer can silence. The values are bits, so this is also the type of a set of kinds,
/// which content writes as `[Turret, Laser]`.
enum class JammerableType {
    None = 0,
    Turret = 1,
    Camera = 2,
    Laser = 4,
};

constexpr JammerableType operator|(JammerableType a, JammerableType b)
{
    return static_cast<JammerableType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr JammerableType operator&(JammerableType a, JammerableType b)
{
    return static_cast<JammerableType>(static_cast<int>(a) & static_cast<int>(b));
}

/// A device that stops while the hero carries a jammer near it, and works again once he has gone.
class IJammerable {
public:
    virtual ~IJammerable() = default;

    /// The jammer has gone: it may work again.
    virtual void JamOn() = 0;
    /// The jammer is near: it stops.
    virtual void JamOff() = 0;
    /// Its one kind.
    virtual JammerableType GetJammerableType() const = 0;
};

}  // namespace nightjar
