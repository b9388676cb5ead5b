#pragma once

namespace nightjar {

/// What a unit is to those who look for targets. The values are bits, so this is also the type of a mask of roles,
/// which content writes as `[Hostage, Player]`.
enum class UnitRole {
    None = 0,  ///< may not be targeted: a captive hostage, a hidden hero
    Hostage = 1,
    Terrorist = 2,
    Player = 4,
};

constexpr UnitRole operator|(UnitRole a, UnitRole b)
{
    return static_cast<UnitRole>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr UnitRole operator&(UnitRole a, UnitRole b)
{
    return static_cast<UnitRole>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace nightjar
