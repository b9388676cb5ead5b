/*
 * Runs attacks on a simulated clock and checks when their phases come and how long the weapon then
 * refuses another. Watch hangs a listener on five events of the equipped weapon and starts an
 * attack, and the listeners fill `phases` as the test moves time on. The cooldown tests set
 * attackDelay to 0 and compare the measured wait with the configured pause.
 */
#include "player/projectiles/player_projectile_boomerang.h"
#include "player/weapons/weapon_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

class AttackTimingTest : public WeaponTest {
protected:
    void SetUp() override { Enter({{0, 3}}); }

    /// Starts an attack, and from then on notes each phase with its time, to the nearest tenth of a second.
    void Watch(std::string_view attacker)
    {
        Equip(fmt::format("attacker: {{{}}}", attacker));
        phases.clear();
        const auto note = [this](const char* phase) {
            // The start is captured as the listener is made, just before StartAttack, so times
            // count from the attack.
            return [this, phase, start = Time::Now()] {
                phases.push_back(fmt::format("{} {:.1f}", phase, Time::Now() - start));
            };
        };
        weapon->EventAnimationStopped.Add(this, note("hold"));
        weapon->EventAimStarted.Add(this, note("aim"));
        weapon->EventAttackStarted.Add(this, note("strike"));
        weapon->EventAttackEnded.Add(this, note("end"));
        weapon->EventAimEnded.Add(this, note("lower"));
        weapon->StartAttack(Guard(0));
    }

    /// Strikes at once, and returns the seconds until the weapon is ready again.
    float StrikeAndWait()
    {
        weapon->StartAttack(Guard(0));
        // The strike and its cooldown need these frames to begin. The wait is measured after them,
        // so it comes out short by two frames, which kSlack must cover.
        RunFrames(2);
        return WaitUntilReady();
    }

    float WaitUntilReady()
    {
        const double start = Time::Now();
        // The five-second limit turns a weapon that stays unready into a failed comparison instead
        // of an endless loop.
        while (!IsReady() && Time::Now() < start + 5) {
            RunFrames();
        }
        return static_cast<float>(Time::Now() - start);
    }

    static constexpr std::string_view kThreeVolleys = "attackSequencer: {shotsPerAttack: 3, timeBetweenShots: 0.2}";
    static constexpr float kSlack = 0.035f;

    std::vector<std::string> phases;
};

TEST_F(AttackTimingTest, ThePhasesComeInOrder)
{
    // Three volleys 0.2 s apart give one "strike" at 0.4, and the end at 0.4 + 3 * 0.2 = 1.0,
    // since a pause follows the last volley too.
    const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases{
        {"", {"aim 0.1", "strike 0.4", "end 0.4", "lower 0.6"}},
        {"animationStopDelay: 0.3", {"hold 0.3", "aim 0.3", "strike 0.4", "end 0.4", "lower 0.6"}},
        {kThreeVolleys, {"aim 0.1", "strike 0.4", "end 1.0", "lower 1.2"}},
    };
    for (const auto& [attacker, expected] : cases) {
        Watch(attacker);
        RunFor(2);
        EXPECT_EQ(phases, expected) << attacker;
    }
}

TEST_F(AttackTimingTest, AStoppedAttackEndsOnlyThePhasesThatHadBegun)
{
    Watch("");
    RunFor(0.2f);
    weapon->StopAllAttacks();
    RunFor(1);
    EXPECT_THAT(phases, ElementsAre("aim 0.1", "lower 0.2"));
    EXPECT_THAT(Wounds(), ElementsAre(0));

    Watch(kThreeVolleys);
    RunFor(0.5f);
    // At 0.5 s the first volley has left and the second, due at 0.6, has not, hence one wound. The
    // repeated stop must add no phase.
    weapon->StopAllAttacks();
    weapon->StopAllAttacks();
    RunFor(1);
    EXPECT_THAT(phases, ElementsAre("aim 0.1", "strike 0.4", "lower 0.5", "end 0.5"));
    EXPECT_THAT(Wounds(), ElementsAre(1));
}

TEST_F(AttackTimingTest, AHeroWhoIsOutOfPlayDropsHisStrike)
{
    Watch("");
    GameConnector::Player()->SetEnabled(false);
    RunFor(1);
    EXPECT_THAT(phases, ElementsAre("aim 0.1"));
    EXPECT_THAT(Wounds(), ElementsAre(0));
}

TEST_F(AttackTimingTest, ACooldownRunsFromTheMakingOfTheWeaponAndFromEachStrike)
{
    Hand(kBenchGun, "WeaponGameplayController: {attacker: {attackDelay: 0}}");
    EXPECT_FALSE(weapon->CanAttack(Guard(0), kHero + kForward));
    EXPECT_NEAR(WaitUntilReady(), 0.5f, kSlack);
    EXPECT_TRUE(weapon->CanAttack(Guard(0), kHero + kForward));
    EXPECT_NEAR(StrikeAndWait(), 0.5f, kSlack);
}

TEST_F(AttackTimingTest, ABoomerangsPauseBeginsWhenItIsCaught)
{
    Equip("attacker: {attackDelay: 0, attackElement: {shootType: Throwable, projectileToShoot: projectiles/boomerang}},"
          "reloader: {class: WeaponReloaderBoomerang, cooldownAfterCatched: 0.2}");
    // If the catch went unreported this would stay 0, and the last check would fail.
    double caught = 0;
    WeaponGameplayController::EventProjectileLaunched.Add(this, [&](Ref<PlayerProjectile> thrown) {
        thrown.As<PlayerProjectileBoomerang>()->EventReturnedToPlayer.Add(this, [&] { caught = Time::Now(); });
    });
    EXPECT_TRUE(IsReady());
    EXPECT_GT(StrikeAndWait(), 0.5f);
    EXPECT_NEAR(Time::Now() - caught, 0.2f, kSlack);
}

TEST_F(AttackTimingTest, TwinBladesStrikeInRunsThatEndWhenTheHeroFalters)
{
    Equip("attacker: {attackDelay: 0}, "
          "reloader: {class: WeaponReloaderTwoKatanas, cooldownFast: 0.2, cooldownSlow: 1, maxTargets: 3}");
    // With maxTargets 3, the third strike closes the run and costs the slow pause; the fourth
    // opens a new run.
    for (const float pause : {0.2f, 0.2f, 1.0f, 0.2f}) {
        EXPECT_NEAR(StrikeAndWait(), pause, kSlack);
    }

    // The fourth strike's run is still open, so dawdling while ready cuts it and brings on the
    // slow pause.
    RunFor(0.12f);
    EXPECT_NEAR(WaitUntilReady(), 1, kSlack);
    RunFor(2);
    EXPECT_TRUE(IsReady()) << "no run has begun, so none is cut";

    // With no further targets allowed, a single strike already costs the slow pause.
    weapon->ApplyStatsModification(WeaponModifyType::MaxTargets, 0);
    EXPECT_NEAR(StrikeAndWait(), 1, kSlack);
}

}  // namespace
}  // namespace nightjar
