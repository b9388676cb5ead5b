// The commands that start the game and set a situation up.

#include "playtest/level_entry.h"
#include "playtest/object_paths.h"
#include "playtest/vocabulary.h"

namespace nightjar::playtest {
namespace {

void WritePreference(Driver&, Words& words)
{
    const std::string key = words.Take("the key");
    // The type is matched as a bare word, so a quoted "int" is refused. The value is then read by
    // the matching method, which fails the line if it does not parse.
    if (words.TakeIf("int")) {
        Preferences::SetInt(key, words.TakeInt("an integer"));
    } else if (words.TakeIf("float")) {
        Preferences::SetFloat(key, words.TakeFloat("a number"));
    } else if (words.TakeIf("text")) {
        Preferences::SetText(key, words.Take("the text"));
    } else {
        throw Failure("the type must be int, float or text");
    }
}

void Launch(Driver& driver, Words&)
{
    // Launching is allowed once; after that `reopen` is the command to use, and it in turn demands
    // a launched game.
    if (driver.HasStarted()) {
        throw Failure("the game is already running");
    }
    driver.GetGame().Launch();
    driver.Step();
}

void Reopen(Driver& driver, Words&)
{
    if (!driver.HasStarted()) {
        throw Failure("the game has not been launched");
    }
    driver.Reopen();
}

void LoadScene(Driver& driver, Words& words)
{
    const std::string name = words.Take("the scene");
    if (!Scenes::CanLoad(name)) {
        throw Failure("there is no such scene");
    }
    // Levels go through `EnterLevel` instead of a plain load; the prefix of the name decides.
    if (name.starts_with("levels/")) {
        EnterLevel(name);
    } else {
        Scenes::Load(name);
    }
    driver.Step();
}

void Place(Driver&, Words& words)
{
    Transform& transform = ObjectAt(words.Take("the object")).GetTransform();
    const float x = words.TakeFloat("x");
    const float z = words.TakeFloat("z");
    // The height stays as it was: `place crate 2 3` moves a crate from (0, 1.5, 0) to (2, 1.5, 3).
    // A third number sets the yaw and zeroes the other two angles; without it the rotation is
    // untouched.
    transform.SetPosition({x, transform.Position().y, z});
    if (!words.AtEnd()) {
        transform.SetEuler({0, words.TakeFloat("the yaw"), 0});
    }
}

const Commands kCommands{
    {"pref", WritePreference}, {"launch", Launch}, {"reopen", Reopen}, {"scene", LoadScene}, {"place", Place}};

}  // namespace
}  // namespace nightjar::playtest
