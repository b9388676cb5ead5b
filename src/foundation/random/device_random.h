#pragma once

namespace nightjar::inline Zantric {

/// A seed that differs between devices, and stays the same on one.
class DeviceRandom {
public:
    /// Made from the device's identifier when first asked for, and kept in the save.
    static int Seed();
};

}  // namespace nightjar::inline Zantric
