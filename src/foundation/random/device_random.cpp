/*
 * Derives a seed from the device's identifier on first use, and answers from the preferences after
 * that.
 */
#include "foundation/random/device_random.h"

#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/prefs/preferences.h"

namespace nightjar::inline Zantric {

int DeviceRandom::Seed()
{
    // An existing seed is kept, even if the identifier changes later.
    if (!Preferences::Has(deviceSeed)) {
        Preferences::SetInt(deviceSeed, static_cast<int>(HashText(Device::Identifier())));
    }
    return Preferences::GetInt(deviceSeed);
}

}  // namespace nightjar::inline Zantric
