#pragma once

#include "engine/content/content.h"
#include "engine/prefs/preferences.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "playtest/level_entry.h"
#include "support/game_test.h"

namespace nightjar {

/// A test in a whole level, with the core scene beside it. The hero has arrived, but play has not begun.
class InLevelTest : public GameTest {
protected:
    void Enter(std::string_view level)
    {
        Preferences::SetInt("firstEnemyDied", 1);  // no lesson stops the clock
        playtest::EnterLevel(level);
        RunFor(2);
        Time::SetScale(1);
    }

    template <class T>
    static Ref<T> Spawn(std::string_view id, Vec3 position = {})
    {
        return Instantiate(Content::Load<Object>(id), {.position = position})->template GetInChildren<T>();
    }

    static Transform& Hero() { return GameConnector::Player()->GetTransform(); }
    static Vec3 PositionOf(Ref<Component> component) { return component->GetTransform().Position(); }
};

}  // namespace nightjar
