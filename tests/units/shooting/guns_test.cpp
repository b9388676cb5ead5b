#include "player/breakables/breakable.h"
#include "player/projectiles/bullet_projectile.h"
#include "units/enemies/guard_test.h"
#include "units/perception/noise_transmitter.h"
#include "units/shooting/ak_shoot_mod_fsm.h"
#include "units/shooting/projectile_shoot_mod_fsm.h"
#include "units/shooting/shotgun_shoot_mod_fsm.h"

namespace nightjar {
namespace {

using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

class GunsTest : public GuardTest {
protected:
    // Row must be the row type of the shooting module that this kind of guard carries. The long
    // default pause keeps a second round out of tests that are about the first one.
    template <class Row>
    Row& Arm(std::string_view kind, float betweenShots = 10)
    {
        Post(kind);
        Row& row = RowOf<Row>(*guard->shooting);
        row.fireDelay = 0.5f;
        row.betweenShotsDelay = betweenShots;
        return row;
    }

    /// The headings of the bullets fired so far.
    static std::vector<float> Headings()
    {
        std::vector<float> headings;
        for (const Ref<BulletProjectile>& bullet : Scenes::FindAll<BulletProjectile>()) {
            headings.push_back(Yaw::Of(bullet->GetFlightDirection()));
        }
        return headings;
    }

    // Compares in order and demands equal length, so a bullet too many fails as well.
    static auto Are(const std::vector<float>& headings) { return Pointwise(FloatNear(0.1f), headings); }
};

TEST_F(GunsTest, HeTurnsAfterAThirdOfHisDelayFiresAfterAllOfItAndIsHeardEveryThreeSeconds)
{
    Arm<TimedConeShootingModData>("rifleman", 0.2f);
    int noises = 0;
    NoiseTransmitter::Instance()->AddListener(this, [&] { ++noises; });
    const StandIn& hero = Add(UnitRole::Player, Towards(20, 3));
    RunUntil([&] { return guard->shooting->active; });
    const double seen = Time::Now();

    // A third of the 0.5 s delay is about 0.167 s.
    EXPECT_NEAR(RunUntil([&] { return TurnTo(20) < 0.1f; }), 0.165f, 0.02f);
    RunFor(2.7f);
    EXPECT_NEAR(hero.hitTimes[0] - seen, 0.5, 0.02);
    EXPECT_NEAR(hero.hitTimes[1] - seen, 0.7, 0.03);
    // About 2.87 s have passed since he saw the hero, with shots fired but no noise yet. The next
    // run ends near 5.57 s, after the first noise and before a second.
    EXPECT_EQ(noises, 0);
    RunFor(2.7f);
    EXPECT_EQ(noises, 1);
}

TEST_F(GunsTest, HeHesitatesOverAHostage)
{
    Arm<TimedConeShootingModData>("rifleman");
    const StandIn& hostage = Add(UnitRole::Hostage, {0, 0, 3});
    // Well above the fireDelay of 0.5 that Arm has set.
    EXPECT_NEAR(RunUntil([&] { return !hostage.hitTimes.empty(); }), 0.87f, 0.03f);
}

TEST_F(GunsTest, ARifleBreaksTheWindowThatItFiresThrough)
{
    Arm<TimedConeShootingModData>("rifleman");
    guard->GetTransform().SetPosition({13, 0, -7});
    const StandIn& hero = Add(UnitRole::Player, {5, 0, 7});
    RunUntil([&] { return !hero.hitTimes.empty(); });
    EXPECT_EQ(std::ranges::count_if(Scenes::FindAll<Breakable>(Inactive::Include), &Breakable::Broken), 1);
}

TEST_F(GunsTest, ABurstSweepsItsArcAndOutlastsTheShooter)
{
    auto& row = Arm<AKShootModData>("burster");
    row.bulletsCount = 4;
    row.shootingArc = 45;
    Add(UnitRole::Player, {0, 0, 4});
    RunUntil([] { return Headings().size() == 1; });
    // He dies after the first of four bullets; the other three must still come, one per
    // shootInterval.
    guard->damageable->DoDamage(1, {}, {}, true);
    EXPECT_NEAR(RunUntil([] { return Headings().size() == 4; }), 3 * row.shootInterval, 0.04f);
    // The arc reaches 45 degrees to either side, so four bullets leave three gaps of 90 / 3 = 30
    // degrees.
    EXPECT_THAT(Headings(), Are({-45, -15, 15, 45}));
}

TEST_F(GunsTest, AShotgunHoldsFireUpCloseAndAFanOfOneFliesStraight)
{
    auto& row = Arm<ShotgunShootModData>("shotgunner", 0.2f);
    row.minShootRange = 3;
    StandIn& hero = Add(UnitRole::Player, {0, 0, 2.9f});
    RunFor(1);
    EXPECT_THAT(Headings(), IsEmpty());

    // Moves the hero from 2.9 to 3.1 m, just past minShootRange. The fire delay has run out
    // meanwhile, so the first volley comes within two frames.
    hero.position.z += 0.2f;
    RunFrames(2);
    // Changed between volleys: the first has three bullets, the second a single one, which must go
    // down the middle and not to an edge of the arc.
    row.bulletsCount = 1;
    RunFor(0.25f);
    EXPECT_THAT(Headings(), Are({-row.shootingArc, 0, row.shootingArc, 0}));
}

TEST_F(GunsTest, AMarksmanAimsAheadOfARunner)
{
    auto& row = Arm<ProjectileShootModData>("marksman");
    row.predictionCoefficient = 1;
    // He runs sideways as fast as the bullet flies. In the time a bullet needs for 6.5 m he also
    // covers 6.5 m, so the aim is 45 degrees to the right.
    Add(UnitRole::Player, {0, 0, 6.5f}).velocity = kRight * row.projectileSpeed;
    RunUntil([] { return !Headings().empty(); });
    EXPECT_NEAR(Headings().front(), 45, 2);
}

TEST_F(GunsTest, AShieldmanTurnsSlowly)
{
    Arm<TimedConeShootingModData>("shieldman");
    Add(UnitRole::Player, Towards(25, 3));
    RunUntil([&] { return TurnTo(0) > 0.1f; });
    EXPECT_NEAR(RunUntil([&] { return TurnTo(25) < 0.1f; }), 0.25f, 0.02f);
}

}  // namespace
}  // namespace nightjar
