// The words that move the device's calendar, as a player who comes back another day would.

#include "engine/platform/calendar.h"
#include "playtest/vocabulary.h"

namespace nightjar::playtest {
namespace {

/// `clock HOURS`: the device's clock jumps so far ahead, with no frame in between.
void MoveClock(Driver& driver, Words& words)
{
    const float hours = words.TakeFloat("the hours ahead");
    if (hours < 0) {
        throw Failure("the clock only goes forwards");
    }
    driver.GetDevice().now += std::chrono::seconds(static_cast<long>(hours * 3600));
}

/// `date YYYY-MM-DD`: what the device's calendar shows now.
Condition ShowsDate(Driver& driver, Words& words)
{
    const std::string wanted = words.Take("the date");
    return [&driver, wanted]() -> Finding {
        const std::string shown = FormatDate(DateOf(driver.GetDevice().now));
        return {shown == wanted, "it shows " + shown};
    };
}

const Commands kCommands{{"clock", MoveClock}};
const Conditions kConditions{{"date", ShowsDate}};

}  // namespace
}  // namespace nightjar::playtest
