// The commands that play: each delivers its input and runs the frames in which the game sees it.

#include "engine/base/enum_names.h"
#include "playtest/vocabulary.h"

namespace nightjar::playtest {
namespace {

// What the monkey does in a frame, as chances.
constexpr float kPressChance = 0.2f;
constexpr float kDragChance = 0.1f;
constexpr float kReleaseChance = 0.08f;
constexpr float kTapShare = 0.6f;
constexpr float kBackChance = 0.004f;

void Deliver(Driver& driver)
{
    do {
        driver.Step();
    } while (Input::HasQueuedEvents());
}

Vec2 TakePoint(Words& words)
{
    const float x = words.TakeFloat("x");
    return {x, words.TakeFloat("y")};
}

Key ParseKey(std::string_view name)
{
    if (EqualIgnoringCase(name, "Escape")) {
        return Key::Back;
    }
    for (const Enumerator& key : EnumeratorsOf<Key>()) {
        if (EqualIgnoringCase(name, key.name)) {
            return static_cast<Key>(key.value);
        }
    }
    throw Failure(fmt::format("there is no key {}", name));
}

void Press(Driver& driver, Words& words)
{
    driver.Press(TakePoint(words));
    Deliver(driver);
}

void Drag(Driver& driver, Words& words)
{
    driver.Drag(TakePoint(words));
    Deliver(driver);
}

void Release(Driver& driver, Words&)
{
    driver.Release();
    Deliver(driver);
}

/// A slow drag, a short step a frame, that lets go only once the finger has rested, and then gives a list the time to
/// settle, so that it neither glides on nor catches the next tap.
void Swipe(Driver& driver, Words& words)
{
    constexpr float kStep = 25;  // pixels a frame
    constexpr float kRest = 0.3f;
    constexpr float kSettle = 1;
    const Vec2 from = TakePoint(words);
    const Vec2 to = TakePoint(words);
    const int steps = std::max(1, static_cast<int>(std::ceil(Length(to - from) / kStep)));
    driver.Press(from);
    Deliver(driver);
    for (int step = 1; step <= steps; ++step) {
        driver.Drag(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Deliver(driver);
    }
    for (int frame = driver.FramesIn(kRest); frame > 0; --frame) {
        driver.Step();
    }
    driver.Release();
    Deliver(driver);
    for (int frame = driver.FramesIn(kSettle); frame > 0; --frame) {
        driver.Step();
    }
}

/// Keys joined by "+" go down together.
void Strike(Driver& driver, Words& words)
{
    const std::vector<std::string> names = Split(words.Take("the key"), '+');
    for (const bool down : {true, false}) {
        for (const std::string& name : names) {
            Input::Push(KeyEvent{ParseKey(name), down});
        }
        if (!Program::IsQuitting()) {
            Deliver(driver);
        }
    }
}

void Fidget(Driver& driver)
{
    RandomGenerator& dice = driver.Dice();
    const Vec2 anywhere = Vec2{dice.Value(), dice.Value()} * Screen::Size();
    if (dice.Value() < kBackChance) {
        Input::Push(KeyEvent{Key::Back, true});
        Input::Push(KeyEvent{Key::Back, false});
    } else if (!driver.IsPressing()) {
        if (dice.Value() < kPressChance) {
            driver.Press(anywhere);
            if (dice.Value() < kTapShare) {
                driver.Release();
            }
        }
    } else if (dice.Value() < kReleaseChance) {
        driver.Release();
    } else if (dice.Value() < kDragChance) {
        driver.Drag(anywhere);
    }
}

void Monkey(Driver& driver, Words& words)
{
    const int frames = words.TakeInt("the number of frames");
    for (int frame = 1; frame <= frames || driver.IsPressing() || Input::HasQueuedEvents(); ++frame) {
        if (frame < frames) {
            Fidget(driver);
        } else if (driver.IsPressing()) {
            driver.Release();
        }
        driver.Step();
        Program::CancelQuit();
    }
}

const Commands kCommands{{"press", Press}, {"drag", Drag},  {"release", Release},
                         {"swipe", Swipe}, {"key", Strike}, {"monkey", Monkey}};

}  // namespace
}  // namespace nightjar::playtest
