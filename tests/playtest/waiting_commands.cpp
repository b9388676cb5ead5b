// The commands that let time pass and look at what came of it.

#include "playtest/vocabulary.h"

#include <ostream>

#include <nlohmann/json.hpp>

namespace nightjar::playtest {
namespace {

constexpr float kDefaultPatience = 30;  // seconds

Condition TakeCondition(Driver& driver, Words& words)
{
    const bool negated = words.TakeIf("not");
    // The handler runs once, here, and takes its arguments from the line; the condition it returns
    // can then be called many times.
    return [negated, condition = Conditions::Take(words, "a condition")(driver, words)] {
        Finding finding = condition();
        // Flips the answer when negated and leaves it alone otherwise. What was seen stays as
        // reported.
        finding.holds = finding.holds != negated;
        return finding;
    };
}

void LetTimePass(Driver& driver, Words& words)
{
    // At least one frame passes, even for `wait 0`.
    for (int left = std::max(1, driver.FramesIn(words.TakeFloat("the seconds"))); left > 0; --left) {
        driver.Step();
    }
}

void Expect(Driver& driver, Words& words)
{
    if (const Finding finding = TakeCondition(driver, words)(); !finding.holds) {
        throw Failure(finding.seen);
    }
}

void WaitUntil(Driver& driver, Words& words)
{
    const Condition condition = TakeCondition(driver, words);
    const float patience = words.TakeIf("within") ? words.TakeFloat("the seconds") : kDefaultPatience;
    // Checked before the waiting starts, so a stray word fails the line at once and not after the
    // whole wait.
    words.ExpectEnd();
    int framesLeft = driver.FramesIn(patience);
    for (Finding finding = condition(); !finding.holds; finding = condition()) {
        // The condition is looked at before the first step and again after each one. With 2 frames
        // left there are three looks and two steps before it fails.
        if (framesLeft-- == 0) {
            throw Failure(fmt::format("after {} seconds {}", patience, finding.seen));
        }
        driver.Step();
    }
}

void Print(Driver& driver, Words& words)
{
    const nlohmann::ordered_json report = Reports::Take(words, "a report")(driver, words);
    // Bytes that are not valid UTF-8 are replaced, where the default would throw. The flush lets a
    // program reading the output see the line immediately.
    driver.Output() << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
}

const Commands kCommands{{"wait", LetTimePass}, {"expect", Expect}, {"until", WaitUntil}, {"print", Print}};

}  // namespace
}  // namespace nightjar::playtest
