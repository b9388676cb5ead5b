/*
 * Applies poison and frost to the hero by name and follows them through health, speed, tint and
 * particles. The waits use PlayFor, in scaled seconds, so they keep pace with the effects whatever
 * the time scale is.
 */
#include "engine/particles/particle_system.h"
#include "levels/flow/level_end_functions.h"
#include "player/health/character_modifiers_module.h"
#include "player/hero_test.h"
#include "playtest/affliction.h"

namespace nightjar {
namespace {

class StatusEffectsTest : public HeroTest {
protected:
    void SetUp() override { Enter(); }

    static void Apply(std::string_view name) { GameConnector::PlayerModifiers()->Apply(Affliction::Named(name)); }
    static bool Has(std::string_view name)
    {
        return GameConnector::PlayerModifiers()->ContainsSameType(Affliction::Named(name));
    }
    static float Lost() { return Stats().HealthMax() - Stats().Health(); }
};

TEST_F(StatusEffectsTest, PoisonTicksFiveTimesAndARefillKeepsItsRhythm)
{
    Apply("poison");
    PlayFor(0.7f);
    EXPECT_EQ(Lost(), 0.5f);
    EXPECT_TRUE(Has("poison"));
    EXPECT_FALSE(Has("frost"));
    EXPECT_GT(Tint().g, Tint().b) << "green, and no white flash";

    Apply("poison");
    PlayFor(0.2f);
    // A refill that ticked at once or restarted the rhythm with a tick would already show a
    // greater loss here.
    EXPECT_EQ(Lost(), 0.5f);
    PlayFor(4);
    // Each tick costs 0.25: two fell before the refill and five after it, so 0.5 + 1.25 = 1.75.
    EXPECT_EQ(Lost(), 1.75f);
    EXPECT_FALSE(Has("poison"));
    EXPECT_EQ(Tint().a, 0);
}

TEST_F(StatusEffectsTest, FrostSlowsByStacksFreezesAndThaws)
{
    // Every stack takes 0.2 off the multiplier. The fifth brings it to 0, and the sixth cannot
    // push it below.
    for (const float expected : {0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f}) {
        Apply("frost");
        EXPECT_NEAR(Hero().ForwardSpeedMultiplier(), expected, 1e-5f);
        PlayFor(0.3f);
    }

    const Vec3 frozenAt = HeroPosition();
    Finger(PointerAction::Down, kThumb);
    Finger(PointerAction::Move, kThumb + Vec2(100, 0));
    // The stick is held to the right all this time, yet he neither moves nor turns towards it.
    PlayFor(2.2f);
    EXPECT_LT(Distance(HeroPosition(), frozenAt), 0.01f);
    EXPECT_GT(Hero().GetTransform().Forward().z, 0.99f);

    PlayFor(0.4f);
    // About 4.4 seconds have passed. The fifth application came at 1.2 and the sixth at 1.5, so a
    // freeze of some 3 seconds has ended only if it counts from the fifth. One stack is left.
    EXPECT_NEAR(Hero().ForwardSpeedMultiplier(), 0.8f, 1e-5f) << "the sixth application did not prolong it";
    PlayFor(0.5f);
    EXPECT_EQ(Hero().ForwardSpeedMultiplier(), 1);
    EXPECT_FALSE(Has("frost"));
}

TEST_F(StatusEffectsTest, WinningEndsThemAll)
{
    Apply("poison");
    Apply("frost");
    RunFrames(5);
    const Ref<ParticleSystem> bubbles = Find<ParticleSystem>("Hero/poisoned");
    // Without this check, bubbles that had never started would pass for bubbles that were stopped.
    ASSERT_TRUE(bubbles->IsEmitting());

    LevelEndFunctions::Instance()->EventGameplayFinished.Raise();
    EXPECT_FALSE(Has("poison") || Has("frost") || bubbles->IsEmitting());
    EXPECT_EQ(Tint().a, 0);
}

}  // namespace
}  // namespace nightjar
