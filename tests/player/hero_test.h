#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_renderer.h"
#include "levels/flow/level_start_functions.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "playtest/level_entry.h"
#include "support/game_test.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

/// The real hero in a small level, with the core scene beside it.
class HeroTest : public GameTest {
protected:
    static constexpr Vec2 kThumb{270, 420};  // on the screen, clear of the buttons
    static constexpr Vec3 kOpenFloor{5, 0, -9};

    /// Loads the level, and waits until the elevator has brought him up.
    void Arrive(std::string_view level = "levels/hero_yard")
    {
        playtest::EnterLevel(level);
        RunFor(3);
    }

    /// Then starts play with a tap, and stands him in the open.
    void Enter(std::string_view level = "levels/hero_yard")
    {
        Arrive(level);
        Finger(PointerAction::Down, kThumb);
        Finger(PointerAction::Up, kThumb);
        RunFor(0.5f);
        ASSERT_TRUE(LevelStartFunctions::Instance()->GameplayStarted());
        Hero().GetTransform().SetPosition(kOpenFloor);
        RunFrames(5);
    }

    void Finger(PointerAction action, Vec2 position, int finger = 0)
    {
        Input::Push(FingerEvent{action, position, finger});
        RunFrames();
    }

    /// Scaled seconds.
    void PlayFor(float seconds) { RunFor(seconds / Time::Scale()); }

    static void Hit(float damage, HitType type = HitType::Instant) { Stats().GetHit(type, nullptr, damage, kBack); }

    static Character& Hero() { return *GameConnector::Player(); }
    static PlayerStatsHandler& Stats() { return *GameConnector::PlayerStats(); }
    static Vec3 HeroPosition() { return Hero().GetTransform().Position(); }
    static Ref<SkinnedRenderer> Body() { return GameConnector::GetPlayerSkinHost()->BodyRenderer(); }
    static Color Tint() { return Body()->GetMaterial()->GetColor("_AddColor"); }
};

}  // namespace nightjar
