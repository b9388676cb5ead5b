// The words about getting on in the game.

#include "engine/scene/time.h"
#include "playtest/bot/bot.h"
#include "playtest/level_entry.h"
#include "playtest/vocabulary.h"

namespace nightjar::playtest {
namespace {

void StartAt(Driver&, Words& words)
{
    // Taken in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated.
    const int pack = words.TakeInt("the pack");
    SavePosition(pack, words.TakeInt("the level"));
}

void Autoplay(Driver& driver, Words& words)
{
    if (!words.TakeIf("levels")) {
        throw Failure("write: autoplay levels N [sturdy]");
    }
    const int count = words.TakeInt("how many levels");
    Bot(driver, words.TakeIf("sturdy")).WinLevels(count);
}

Condition IsPlaying(Driver& driver, Words&)
{
    // Holds a reference to the scoreboard, so each look sees the current state; the driver must
    // outlive the condition.
    return [&score = driver.Score()] { return Finding{score.playing, score.playing ? "it is" : "play is not on"}; };
}

Condition LevelIs(Driver&, Words& words)
{
    // The word is taken once, when the condition is made, so repeated looks use up no more words.
    return [id = words.Take("the level")] {
        return Finding{Scenes::Active()->Id() == id, "it is " + Scenes::Active()->Id()};
    };
}

Condition TimeScaleIs(Driver&, Words& words)
{
    return [scale = words.TakeFloat("the scale")] {
        // An exact comparison, with no tolerance: a scale of 0.5001 does not match 0.5.
        return Finding{Time::Scale() == scale, fmt::format("it is {}", Time::Scale())};
    };
}

const Commands kCommands{{"start-at", StartAt}, {"autoplay", Autoplay}};
const Conditions kConditions{{"playing", IsPlaying}, {"scene", LevelIs}, {"time-scale", TimeScaleIs}};

}  // namespace
}  // namespace nightjar::playtest
