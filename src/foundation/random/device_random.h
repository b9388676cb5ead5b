#pragma once

#include <string_view>

namespace nightjar::inline Zantric {

/// A seed that differs between devices, and stays the same on one.
class DeviceRandom {
public:
    /// Made from the device's identifier when first asked for, and kept in the save.
    static int Seed();

    /// The seed's key in the save, an integer.
    static constexpr std::string_view deviceSeed = "G_DeviceSeed";
};

}  // namespace nightjar::inline Zantric
