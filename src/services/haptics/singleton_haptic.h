#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// Plays the device's short haptic presets, unless the player has switched vibration off.
class SingletonHaptic : public SingletonMono<SingletonHaptic> {
public:
    /// The vibration switch. It lasts for the run, and needs no instance.
    static inline bool hasHaptic = true;

    static void ForceHaptic(HapticKind kind);
};

}  // namespace nightjar
