/*
 * Answers the device backend's calls with SDL, the C library and Linux's machine identifier.
 * Failures are logged or replaced by a fallback, never thrown on purpose. The haptic motor is
 * opened at the first pulse and then kept until the device is destroyed.
 */
#include "engine/platform/system_device.h"

#include "engine/base/log.h"
#include "engine/platform/folders.h"

#include <ctime>
#include <fstream>
#include <functional>

#include <SDL.h>

namespace nightjar {
namespace {

// Strength runs from 0 to 1, as SDL's rumble expects.
struct Pulse {
    float strength;
    Uint32 milliseconds;
};

Pulse PulseOf(HapticPreset preset)
{
    switch (preset) {
    case HapticPreset::Selection:
        return {0.2f, 10};
    case HapticPreset::Success:
        return {0.6f, 90};
    case HapticPreset::Warning:
        return {0.8f, 130};
    case HapticPreset::Failure:
        return {1.0f, 220};
    case HapticPreset::LightImpact:
        return {0.3f, 20};
    case HapticPreset::MediumImpact:
        return {0.6f, 40};
    case HapticPreset::HeavyImpact:
        return {1.0f, 70};
    }
    // Reached only by a value outside the enum, which gives a pulse of no strength and no length.
    return {};
}

}  // namespace

// Owns SDL's haptic subsystem and its first device. Each step of opening may fail; `usable` then
// stays false and Play does nothing, while the destructor undoes just the steps that worked.
class SystemDevice::Motor {
public:
    Motor() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0)
    {
        handle = started && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
        usable = handle && SDL_HapticRumbleInit(handle) == 0;
    }

    ~Motor()
    {
        // The device has to be closed while its subsystem still runs.
        if (handle) {
            SDL_HapticClose(handle);
        }
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;

    void Play(Pulse pulse)
    {
        if (usable) {
            SDL_HapticRumblePlay(handle, pulse.strength, pulse.milliseconds);
        }
    }

private:
    bool started;
    bool usable = false;
    SDL_Haptic* handle = nullptr;
};

// Defaulted here because destroying `motor` needs the complete Motor type.
SystemDevice::SystemDevice() = default;
SystemDevice::~SystemDevice() = default;

LocalTime SystemDevice::Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the offset from UTC makes the count read as local time: at 12:00 UTC with an offset
    // of 3600, the result shows 13:00.
    return LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
}

std::string SystemDevice::Identifier()
{
    std::string machine;
    // Reading a word leaves out the line break. Without the file, the path of the user's data
    // folder stands in.
    if (!(std::ifstream("/etc/machine-id") >> machine)) {
        machine = UserDataFolder().string();
    }
    // The machine's own identifier is private, so only a digest of it leaves this function.
    return fmt::format("{:016x}", std::hash<std::string>()("nightjar " + machine));
}

std::string SystemDevice::LanguageCode()
{
    // SDL returns the whole list as one block, so a single SDL_free is enough. The first entry is
    // the most preferred.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), &SDL_free);
    const std::string code = preferred && preferred->language ? preferred->language : "";
    // "C" and "POSIX" are locales without a language.
    return code.empty() || code == "C" || code == "POSIX" ? "en" : code;
}

void SystemDevice::CopyToClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error("could not copy to the clipboard: {}", SDL_GetError());
    }
}

void SystemDevice::PlayHaptic(HapticPreset preset)
{
    if (!motor) {
        motor = std::make_unique<Motor>();
    }
    motor->Play(PulseOf(preset));
}

bool SystemDevice::OpenAddress(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error("could not open {}: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace nightjar
