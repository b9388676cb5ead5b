#pragma once

#include "engine/platform/device_backend.h"

#include <string>
#include <vector>

namespace nightjar {

/// A device that answers what it is told to and only notes what it is asked to do, so that runs can be repeated.
class SimulatedDevice : public DeviceBackend {
public:
    LocalTime Now() override { return now; }
    std::string Identifier() override { return identifier; }
    std::string LanguageCode() override { return languageCode; }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    void PlayHaptic(HapticPreset preset) override { haptics.push_back(preset); }

    bool OpenAddress(const std::string& address) override
    {
        openedAddresses.push_back(address);
        return true;
    }

    LocalTime now = LocalDate(std::chrono::year(2024) / 3 / 9) + std::chrono::hours(12);
    std::string identifier = "simulated-device";
    std::string languageCode = "en";

    std::string clipboard;
    std::vector<HapticPreset> haptics;
    std::vector<std::string> openedAddresses;
};

}  // namespace nightjar
