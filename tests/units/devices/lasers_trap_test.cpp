/*
 * Places the hero and guards in the path of laser beams and judges the traps by the times of the
 * hits and the length of the beam model. The fixture enters the level in its constructor, so a
 * test starts with the gate running and a listener on the hero that logs his hits. Extra traps and
 * guards are spawned into that same level, and positions are chosen so that a given beam does or
 * does not reach them. Jamming folds the beam away over several frames, which is why those checks
 * come in short steps.
 */
#include "engine/particles/particle_system.h"
#include "player/health/player_stats_handler.h"
#include "units/devices/device_test.h"
#include "units/devices/laser_element.h"
#include "units/devices/lasers_trap.h"
#include "units/enemies/enemy_fsm.h"
#include "units/perception/alert_enabler.h"

namespace nightjar {
namespace {

class LasersTrapTest : public DeviceTest {
protected:
    LasersTrapTest()
    {
        // With 500 health he outlasts the repeated hits and stays in the beam.
        AddFile("tough_guard", R"(
            extends: enemies/rifleman
            components: {Damageable: {health: 500}, PatrolModFSM: {patrolMode: Patrol}}
        )");
        Play("levels/laser_hall");
        gate = Find<LasersTrap>("Gate");
        hero = GameConnector::PlayerStats();
        // The handler runs before the damage is taken and may change it: the hit is logged, then
        // set to 0 if it has a source. Damage without one goes through.
        hero->EventPreDamage.Add(&counter, [this](HitType, Ref<Component> source, float& damage) {
            heroHits.push_back(Time::Now());
            damage = source ? 0 : damage;  // he stays alive however long the test
        });
    }

    /// Metres, as the beam model shows it.
    float BeamLength() const { return gate->Lasers().front()->Length(); }

    Ref<LasersTrap> gate;
    Ref<PlayerStatsHandler> hero;
    Tracked counter;
    List<double> heroHits;
};

TEST_F(LasersTrapTest, OneAloneIsHitOnceASecondButTwoTakeTurnsAtEveryLook)
{
    // A second trap whose beams part: one runs east across the doorway, the other north.
    AddFile("twin_trap", "{extends: devices/laser_trap, children: {Rig/High: {rotation: [0, -90, 0]}}}");
    const Ref<LasersTrap> twin = Spawn<LasersTrap>("twin_trap", {4, 0, -6.5f});
    // Turning the whole trap by 90 sends one beam east, while the High part, turned back by -90,
    // ends at heading 0, north.
    twin->GetTransform().SetEuler({0, 90, 0});
    // The gate is switched off so that only the twin's hits are logged.
    gate->PowerOff();
    Hero().SetPosition({6, 0, -6.5f});
    RunFor(2.55f);
    // Alone in the beam he is hit at about 0, 1 and 2 s, which makes three in 2.55 s.
    ASSERT_EQ(heroHits.Count(), 3);
    EXPECT_NEAR(heroHits[1] - heroHits[0], 1, 0.03);
    EXPECT_NEAR(heroHits[2] - heroHits[1], 1, 0.03);

    // The beams look every other frame, and each of the two is not the one touched last.
    const Ref<EnemyFSM> guard = Spawn<EnemyFSM>("tough_guard", {4.3f, 0, -4});
    // He stands north of the trap and the hero east of it, so each beam has a victim of its own.
    guard->GetTransform().SetEuler({0, 0, 0});
    List<double> guardHits;
    guard->GetDamageable()->EventDamage.Add(&counter, [&](float, Vec3) { guardHits.push_back(Time::Now()); });
    heroHits.clear();
    RunFor(0.2f);
    EXPECT_GE(guardHits.Count(), 8);
    EXPECT_GE(heroHits.Count(), 8);
    for (const List<double>* hits : {&heroHits, &guardHits}) {
        for (int hit = 1; hit < hits->Count(); ++hit) {
            EXPECT_NEAR((*hits)[hit] - (*hits)[hit - 1], 2 * kFrame, 0.001);
        }
    }
    // Each jolt shows on whoever it struck.
    const Ref<Transform> onGuard = guard->GetTransform().Find("electrocuted");
    ASSERT_TRUE(onGuard);
    EXPECT_NEAR(onGuard->Position().y, 1, 0.01f);
    EXPECT_TRUE(GameConnector::Player()->GetTransform().Find("electrocuted"));
}

TEST_F(LasersTrapTest, AGuardInTheBeamIsHurtAndRaisesTheAlarm)
{
    const Ref<EnemyFSM> watcher = Find<EnemyFSM>("Watcher");
    const Vec3 hero{1.5f, 0, -1.5f};
    const Vec3 doorway{5.5f, 0, -4};
    Hero().SetPosition(hero);
    // The hero alone at this place must raise no alarm, or the later one could not be put down to
    // the guard.
    RunFor(0.1f);
    EXPECT_FALSE(watcher->GetHearing()->IsAlerted());
    const Ref<EnemyFSM> guard = Spawn<EnemyFSM>("tough_guard", doorway);
    RunFor(0.1f);
    EXPECT_LT(guard->GetDamageable()->Health(), 500);
    EXPECT_TRUE(watcher->GetHearing()->IsAlerted());
}

TEST_F(LasersTrapTest, JammedItFoldsAwayAndUnfoldsHarmlessly)
{
    Hero().SetPosition({5.5f, 0, -5.5f});
    RunFor(0.1f);
    EXPECT_GT(BeamLength(), 2.5f);
    gate->JamOff();
    // Folding takes up to 0.2 s: the beam is over 2.5 m at first, under 2 m halfway and almost
    // nothing at the end.
    RunFor(0.1f);
    EXPECT_LT(BeamLength(), 2);
    RunFor(0.1f);
    EXPECT_LT(BeamLength(), 0.02f);

    // He steps into the doorway while the beam is folded, so it has to unfold with him in its
    // path.
    Hero().SetPosition({5.5f, 0, -4});
    RunFor(0.1f);
    gate->JamOn();
    RunFor(0.12f);
    // At 0.12 s after the jam ends the beam has still not hurt him; the first hit falls within the
    // next 0.1 s, and only one, since he is alone.
    EXPECT_TRUE(heroHits.empty());
    RunFor(0.1f);
    EXPECT_EQ(heroHits.Count(), 1);
}

TEST_F(LasersTrapTest, ABeamThatMeetsNothingReachesTenMetres)
{
    const Ref<LasersTrap> loose = Spawn<LasersTrap>("devices/laser_trap", {5, 0, -40});
    RunFor(0.3f);
    // The beam model is 3.5 m long at scale 1, so ten metres show as a scale of about 2.86.
    EXPECT_NEAR(Find<Transform>("laser_trap/Rig/Low/Beam")->Scale().z * 3.5f, 10, 0.01f);
    (void)loose;
}

}  // namespace
}  // namespace nightjar
