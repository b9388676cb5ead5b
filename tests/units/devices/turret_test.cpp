#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "units/devices/device_test.h"
#include "units/devices/turrel_fsm.h"
#include "units/model/units_manager.h"

#include <list>

namespace nightjar {
namespace {

class TurretTest : public DeviceTest {
protected:
    TurretTest()
    {
        Play("levels/power_cut");
        HeroAside();
        turret = Find<TurrelFSM>("Turret");
        head = Find<Transform>("Turret/Head");
    }

    /// Stands in the middle of the circle, wherever the sweep has taken it.
    StandIn& AddInCircle(UnitRole role, float height = 0)
    {
        StandIn& unit = standIns.emplace_back(role, circle().Position() + kUp * height);
        UnitsManager::Instance()->AddUnit(&unit);
        return unit;
    }

    Transform& circle() const { return turret->VisionCircle()->GetTransform(); }

    Ref<TurrelFSM> turret;
    Ref<Transform> head;
    // A list, because the UnitsManager is given the address of each element, and a vector would
    // move its elements as it grows.
    std::list<StandIn> standIns;
};

TEST_F(TurretTest, AHostageIsGivenFiveTimesTheDelayBeforeTheFirstShot)
{
    // The delay is 0.6 s, and the first shot comes one interval of 0.35 s into the firing.
    for (const auto& [role, firstShot] : {std::pair{UnitRole::Player, 0.95}, std::pair{UnitRole::Hostage, 3.35}}) {
        SCOPED_TRACE(static_cast<int>(role));
        StandIn& unit = AddInCircle(role);
        const double since = Time::Now();
        RunUntil([&] { return !unit.hitTimes.empty(); });
        // 0.6 + 0.35 = 0.95 s for the player, and 5 * 0.6 + 0.35 = 3.35 s for the hostage.
        EXPECT_NEAR(unit.hitTimes.front() - since, firstShot, 0.05);
        unit.position = {5, 0, -30};
        RunFor(2);
    }
}

TEST_F(TurretTest, ShotsAlternateBarrelsFromTheLeftAndNeverThrowUpwards)
{
    const Ref<ParticleSystem> left = Find<ParticleSystem>("Turret/Head/Mount/BarrelL/Muzzle");
    const Ref<ParticleSystem> right = Find<ParticleSystem>("Turret/Head/Mount/BarrelR/Muzzle");
    StandIn& unit = AddInCircle(UnitRole::Player, 1.5f);
    // Stops on the frame of the first hit, when the left muzzle emits and the right one has yet to
    // fire.
    RunUntil([&] { return unit.hitTimes.Count() == 1; });
    EXPECT_TRUE(left->IsEmitting());
    EXPECT_FALSE(right->IsEmitting());
    RunUntil([&] { return unit.hitTimes.Count() == 2; });
    EXPECT_TRUE(right->IsEmitting());
    EXPECT_NEAR(unit.hitTimes[1] - unit.hitTimes[0], 0.35, 0.02);
    for (const Vec3& impulse : unit.impulses) {
        EXPECT_EQ(impulse.y, 0);
        EXPECT_NEAR(Length(impulse), 5, 1e-3f);
    }
}

TEST_F(TurretTest, ATargetWhoLeavesInTimeIsNeverShotAndTheHeadTurnsBackBeforeItSweeps)
{
    StandIn& unit = AddInCircle(UnitRole::Player);
    RunFrames(2);
    const Quat found = head->Rotation();
    ASSERT_EQ(turret->VisionCircle()->GetColor(), Color::FromBytes(0xff, 0x2a, 0x38, 0xd8));
    RunFor(0.3f);
    // Two frames and 0.3 s are less than the delay of 0.6 s, so no shot is due yet.
    unit.position = {5, 0, -30};
    RunFor(0.7f + 0.3f);  // turning back, and still holding there
    EXPECT_LT(Angle(head->Rotation(), found), 1);
    RunFor(0.05f);
    EXPECT_LT(Angle(head->Rotation(), found), 1);
    // The head is still where it found the target 1.05 s after the target left, and has moved on
    // by 1.35 s.
    RunFor(0.3f);
    EXPECT_GT(Angle(head->Rotation(), found), 1);
    EXPECT_TRUE(unit.hitTimes.empty());
    EXPECT_EQ(turret->VisionCircle()->GetColor(), Color::FromBytes(0xff, 0xf2, 0x4a, 0xc8));
}

TEST_F(TurretTest, ItWorksOnlyWithPowerAndNoJammerNear)
{
    using Step = void (TurrelFSM::*)();
    // Each row is a series of calls and whether the turret should run after them. In the third the
    // power goes while the turret is jammed, so the end of the jam must not start it.
    const std::array<std::pair<std::vector<Step>, bool>, 4> cases{{
        {{&TurrelFSM::JamOff, &TurrelFSM::JamOn}, true},
        {{&TurrelFSM::PowerOff, &TurrelFSM::JamOff, &TurrelFSM::JamOn}, false},
        {{&TurrelFSM::JamOff, &TurrelFSM::PowerOff, &TurrelFSM::JamOn}, false},
        {{&TurrelFSM::JamOff, &TurrelFSM::PowerOff, &TurrelFSM::PowerOn, &TurrelFSM::JamOn}, true},
    }};
    for (const auto& [steps, works] : cases) {
        for (const Step step : steps) {
            (*turret.*step)();
        }
        EXPECT_EQ(turret->IsTurrelWork(), works) << steps.size();
        EXPECT_EQ(turret->VisionCircle()->IsEnabled(), works);
        // Both stops are lifted, since the next row starts with the same turret.
        turret->PowerOn();
        turret->JamOn();
    }

    turret->JamOff();
    const Quat still = head->Rotation();
    StandIn& unit = AddInCircle(UnitRole::Player);
    // Well past the 0.95 s after which a working turret would have shot at a player.
    RunFor(2);
    EXPECT_EQ(head->Rotation(), still);
    EXPECT_TRUE(unit.hitTimes.empty());
}

}  // namespace
}  // namespace nightjar
