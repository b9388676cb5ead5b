#pragma once

#include "engine/base/service.h"
#include "engine/platform/device_backend.h"

#include <string>

namespace nightjar {

/// The phone or computer that the game runs on: its clock, identity, language, clipboard, motor and browser.
class Device : public Service<Device> {
public:
    explicit Device(DeviceBackend& backend) : backend(backend) {}

    static LocalTime Now() { return Instance().backend.Now(); }
    static LocalDate Today() { return DateOf(Now()); }

    /// The same on every run on this device, and of no use to any other program.
    static std::string Identifier() { return Instance().backend.Identifier(); }

    /// Such as "en" or "zh".
    static std::string LanguageCode() { return Instance().backend.LanguageCode(); }

    static void CopyToClipboard(const std::string& text) { Instance().backend.CopyToClipboard(text); }

    /// Does nothing on a device without a motor.
    static void PlayHaptic(HapticPreset preset) { Instance().backend.PlayHaptic(preset); }

    /// Opens a web page, a store page or a new mail. Any other kind of address is refused with an error in the log.
    static bool OpenAddress(const std::string& address);

private:
    DeviceBackend& backend;
};

}  // namespace nightjar
