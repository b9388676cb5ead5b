#include "foundation/random/device_random.h"

#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/prefs/preferences.h"

namespace nightjar::inline Zantric {

int DeviceRandom::Seed()
{
    constexpr std::string_view kDeviceSeedKey = "G_DeviceSeed";
    if (!Preferences::Has(kDeviceSeedKey)) {
        Preferences::SetInt(kDeviceSeedKey, static_cast<int>(HashText(Device::Identifier())));
    }
    return Preferences::GetInt(kDeviceSeedKey);
}

}  // namespace nightjar::inline Zantric
