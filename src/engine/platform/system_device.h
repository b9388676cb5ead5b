#pragma once

#include "engine/platform/device_backend.h"

#include <memory>

namespace nightjar {

/// The machine that the program really runs on. The clipboard needs an open `Window`.
class SystemDevice : public DeviceBackend {
public:
    SystemDevice();
    ~SystemDevice() override;

    LocalTime Now() override;
    std::string Identifier() override;
    std::string LanguageCode() override;
    void CopyToClipboard(const std::string& text) override;
    void PlayHaptic(HapticPreset preset) override;
    bool OpenAddress(const std::string& address) override;

private:
    class Motor;
    std::unique_ptr<Motor> motor;  // looked for at the first use, to keep the start quick
};

}  // namespace nightjar
