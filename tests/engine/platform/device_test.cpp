/*
 * Checks which addresses are passed on to the system, that the real clock gives local time, and
 * that dates survive being read and written. The address test runs against a simulated backend
 * that records what it was asked to open.
 */
#include "engine/platform/device.h"

#include "engine/platform/simulated_device.h"
#include "engine/platform/system_device.h"

#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

namespace nightjar {
namespace {

TEST(Device, OpensOnlyWebStoreAndMailAddresses)
{
    SimulatedDevice backend;
    // Never used by name, but while it exists the static calls reach this backend.
    const Device device(backend);
    const std::vector<std::string> good{"https://example.com/a?b=1&c=%20", "market://details?id=a.b", "mailto:a@b.c"};
    for (const std::string& address : good) {
        EXPECT_TRUE(Device::OpenAddress(address)) << address;
    }
    for (const char* address : {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)",
                                "https://a b", "https://a\nb", "https://a/`id`", " https://a"}) {
        EXPECT_FALSE(Device::OpenAddress(address)) << address;
    }
    // Also shows that no refused address got as far as the backend.
    EXPECT_EQ(backend.openedAddresses, good);
}

TEST(Device, TheRealClockIsInTheLocalTimeZone)
{
    // In a POSIX zone the sign is reversed: EAST-8 is eight hours ahead of Greenwich. Taking 8
    // hours off must therefore land between two readings of time().
    setenv("TZ", "EAST-8", 1);
    tzset();
    const std::time_t before = std::time(nullptr);
    const auto inGreenwich = SystemDevice().Now() - std::chrono::hours(8);
    EXPECT_GE(inGreenwich.time_since_epoch().count(), before);
    EXPECT_LE(inGreenwich.time_since_epoch().count(), std::time(nullptr));
}

TEST(Calendar, ReadsBackItsOwnDatesAndNothingElse)
{
    for (const char* text : {"0001-01-01", "2024-02-29", "9999-12-31"}) {
        ASSERT_TRUE(ParseDate(text)) << text;
        EXPECT_EQ(FormatDate(*ParseDate(text)), text);
    }
    EXPECT_EQ(FormatDate(*ParseDate("2023-12-31") + std::chrono::days(1)), "2024-01-01");
    for (const char* text : {"", "000", "2023-02-29", "2024-13-01", "2024/03/09", "2024-3-9xx", "09.03.2024"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

}  // namespace
}  // namespace nightjar
