/*
 * Translates the game's haptic kinds into the device's presets and plays them while the switch is
 * on. The switch is a static that IngameSettings sets from the save and on each flip.
 */
#include "services/haptics/singleton_haptic.h"

#include "engine/content/type.h"
#include "engine/platform/device.h"

namespace nightjar {
namespace {

std::optional<HapticPreset> PresetFor(HapticKind kind)
{
    switch (kind) {
    case HapticKind::Selection:
        return HapticPreset::Selection;
    case HapticKind::Success:
        return HapticPreset::Success;
    case HapticKind::Warning:
        return HapticPreset::Warning;
    case HapticKind::Failure:
        return HapticPreset::Failure;
    case HapticKind::LightImpact:
        return HapticPreset::LightImpact;
    case HapticKind::MediumImpact:
        return HapticPreset::MediumImpact;
    case HapticKind::HeavyImpact:
        return HapticPreset::HeavyImpact;
    // None has no preset, so it ends in an empty result and nothing plays. With no default case, a
    // compiler can warn about a kind left out here.
    case HapticKind::None:
        break;
    }
    return std::nullopt;
}

}  // namespace

NIGHTJAR_CLASS(SingletonHaptic);

void SingletonHaptic::ForceHaptic(HapticKind kind)
{
    if (const std::optional<HapticPreset> preset = PresetFor(kind); preset && hasHaptic) {
        Device::PlayHaptic(*preset);
    }
}

}  // namespace nightjar
