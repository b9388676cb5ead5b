#pragma once

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/time.h"
#include "levels/flow/level_start_functions.h"
#include "levels/tutorial/guid_fight_screen.h"
#include "playtest/level_entry.h"
#include "support/game_test.h"
#include "units/enemies/johnny_fsm.h"
#include "units/enemies/yaw.h"
#include "units/model/units_manager.h"
#include "units/tuning/data_manager.h"

#include <list>

namespace nightjar {

/// Guards in a bare hall, with the hero out of the way in his elevator. Stand-ins give them something to look at.
class GuardTest : public GameTest {
protected:
    static constexpr Vec3 kPost{8, 0, -10};

    explicit GuardTest(const EngineOptions& options = DefaultOptions()) : GameTest(options) {}

    struct StandIn : Tracked, IUnit {
        StandIn(UnitRole role, Vec3 position) : role(role), position(position) {}

        Vec3 Position() const override { return position; }
        Vec3 Velocity() const override { return velocity; }
        UnitRole Role() const override { return role; }
        Ref<Transform> HitBone() const override { return nullptr; }
        float VisionReducement() const override { return 1; }
        void GetHit(HitType, Ref<Component>, float, Vec3) override { hitTimes.push_back(Time::Now()); }

        UnitRole role;
        Vec3 position;
        Vec3 velocity;
        List<double> hitTimes;
    };

    /// `guards` is a level's list, of which the first is the one under test. Play has not begun.
    void Load(std::string_view guards)
    {
        AddFile("levels/manned", fmt::format("{}guards: [{}]", *Content::ReadText("levels/guard_hall.yaml"), guards));
        Preferences::SetInt(GuidFightScreen::kShownKey, 1);  // or the first kill would freeze the game
        playtest::EnterLevel("levels/manned");
        RunFor(3);
        guard = Scenes::Find<EnemyFSM>();
    }

    void BeginPlay()
    {
        for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
            Input::Push(FingerEvent{action, {270, 420}, 0});
            RunFrames();
        }
        ASSERT_LT(RunUntil([] { return LevelStartFunctions::Instance()->GameplayStarted(); }), 1);
        Time::SetScale(1);
    }

    /// A guard of this kind, who stands at `kPost` and looks north for good.
    void Post(std::string_view kind, std::string_view others = "")
    {
        Load(fmt::format("{{use: enemies/{}, at: [8, 10], face: North, "
                         "components: {{PatrolModFSM: {{patrolMode: Patrol}}}}}}, {}",
                         kind, others));
        BeginPlay();
    }

    /// The seconds that it took. Gives up after 30.
    float RunUntil(const std::function<bool()>& condition)
    {
        float seconds = 0;
        for (; !condition() && seconds < 30; seconds += kFrame) {
            RunFrames();
        }
        EXPECT_TRUE(condition());
        return seconds;
    }

    StandIn& Add(UnitRole role, Vec3 fromPost)
    {
        StandIn& unit = standIns.emplace_back(role, kPost + fromPost);
        UnitsManager::Instance()->AddUnit(&unit);
        return unit;
    }

    template <class Row>
    Row& RowOf(const IDataUser& module) const
    {
        return *DataManager::GetDataByTypeAndID(module, guard->ID()).template As<Row>();
    }

    static Vec3 Towards(float yaw, float distance) { return Yaw::Rotation(yaw) * kForward * distance; }
    float TurnTo(float yaw) const { return Yaw::TurnNeeded(guard->GetTransform(), yaw); }
    bool IsAt(Vec3 point) const { return Distance(guard->Position(), point) < 0.35f; }

    Ref<EnemyFSM> guard;

private:
    std::list<StandIn> standIns;
};

}  // namespace nightjar
