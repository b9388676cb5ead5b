/*
 * Lets an address through to the device backend only if its scheme is listed and its characters
 * are plain.
 */
#include "engine/platform/device.h"

#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace nightjar {
namespace {

constexpr std::array<std::string_view, 5> kSchemes{"https://", "http://", "mailto:", "market://", "itms-apps://"};

/// Only what an address may hold unescaped, which leaves out spaces, line breaks and double quotes.
bool IsAddressCharacter(char letter)
{
    // Bytes beyond ASCII fail whether char is signed or not: they are either negative or above
    // '~'.
    return letter > ' ' && letter <= '~' && std::string_view("\"<>\\^`{|}").find(letter) == std::string_view::npos;
}

bool IsSafeToOpen(std::string_view address)
{
    const auto begins = [address](std::string_view scheme) { return address.starts_with(scheme) && address != scheme; };
    return std::ranges::any_of(kSchemes, begins) && std::ranges::all_of(address, IsAddressCharacter);
}

}  // namespace

bool Device::OpenAddress(const std::string& address)
{
    if (!IsSafeToOpen(address)) {
        Log::Error("refused to open the address \"{}\"", address);
        return false;
    }
    return Instance().backend.OpenAddress(address);
}

}  // namespace nightjar
