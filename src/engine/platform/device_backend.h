#pragma once

#include "engine/platform/calendar.h"

#include <string>

namespace nightjar {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// What stands behind `Device`: the real machine, or one that a test controls.
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    virtual LocalTime Now() = 0;
    virtual std::string Identifier() = 0;
    virtual std::string LanguageCode() = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void PlayHaptic(HapticPreset preset) = 0;
    virtual bool OpenAddress(const std::string& address) = 0;
};

}  // namespace nightjar
