/*
 * Checks how the reflection perk answers what is sent at the hero: instant shots are turned on
 * guards or the wall, bullets are flown back, and a word pops up over him for each. The fixture
 * enters the shooting range with the perk taken and puts the hero two metres south of the first
 * guard. Shots are handed straight to the hero's stats, so no guard has to aim, while the bullet
 * test flies a real projectile into him.
 */
#include "engine/ui/world_text.h"
#include "meta/items/player_inventory.h"
#include "player/hero_test.h"
#include "player/perks/reflection_perk.h"
#include "player/perks/reflection_text.h"
#include "player/projectiles/bullet_projectile.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {
namespace {

/// Three guards in a row with their backs to the hero, who stands behind the first.
class ReflectionTest : public HeroTest {
protected:
    void SetUp() override
    {
        Preferences::SetInt("firstEnemyDied", 1);  // no lesson stops the clock
        Enter("levels/shooting_range");
        PlayerInventory::Instance()->TakeItem(Content::Load<PlayerItem>("items/perks/reflection"), true);
        Hero().GetTransform().SetPosition(Guard("First")->GetTransform().Position() + kBack * 2.0f);
        RunFrames(2);
    }

    static Ref<EnemyFSM> Guard(std::string_view name) { return Find<EnemyFSM>(std::string(name)); }
    static float GuardHealth(std::string_view name) { return Guard(name)->GetDamageable()->Health(); }
    /// The texts that are up over the hero.
    static int Showing()
    {
        // Counted by alpha and not by presence, because the text objects stay among the hero's
        // children after they have faded.
        return static_cast<int>(std::ranges::count_if(Hero().GetAllInChildren<ReflectionText>(), [](const auto& text) {
            // The word template is required here, since the type of text depends on the lambda's
            // auto parameter.
            return text->template GetInChildren<WorldText>()->Alpha() > 0;
        }));
    }
};

TEST_F(ReflectionTest, AShotIsAnsweredAtAGuardBehindTheShooterAndNotAtHim)
{
    const float health = Stats().Health();
    const float first = GuardHealth("First");
    const float behind = GuardHealth("Second") + GuardHealth("Third");

    Stats().GetHit(HitType::Instant, Guard("First")->GetShooting(), 1, kBack);
    EXPECT_FLOAT_EQ(Stats().Health(), health);
    EXPECT_FLOAT_EQ(GuardHealth("First"), first);
    // Either guard may be the one to take the answer, so the damage of 1 is looked for in the sum
    // of their health.
    EXPECT_FLOAT_EQ(GuardHealth("Second") + GuardHealth("Third"), behind - 1);

    // What is not a shot still hurts.
    Stats().GetHitIndirect(1);
    EXPECT_LT(Stats().Health(), health);
}

TEST_F(ReflectionTest, AShotWithNobodyAheadFliesOffAtASlantToTheWall)
{
    // The guards are all to the north; this shot comes from the south.
    const Ref<Object> sniper = Object::Create("Sniper");
    sniper->GetTransform().SetPosition(HeroPosition() + kBack * 20.0f);
    const Ref<Transform> trail = Find<Transform>("Streak");
    // Repeated, since the bounds have to hold for whatever slant a shot is given.
    for (int shot = 0; shot < 12; ++shot) {
        Stats().GetHit(HitType::Instant, sniper->GetTransform(), 1, kForward);
        // The streak's length runs along its own up axis, and the flight is the opposite way. The
        // answer must lie within 45 degrees of south, with half a degree of slack, and stay level.
        const Vec3 along = -trail->Up();
        EXPECT_GT(Dot(along, kBack), std::cos(45.5f * kDegToRad));
        EXPECT_NEAR(along.y, 0, 0.05f);
        EXPECT_GT(trail->Scale().y, 0.5f);
        // The sniper is 20 metres off, so a streak shorter than 0.95 * 20 = 19 has ended before
        // reaching that distance.
        EXPECT_LT(trail->Scale().y, 0.95f * 20);
    }
    for (const char* guard : {"First", "Second", "Third", "Sheltered"}) {
        EXPECT_FLOAT_EQ(GuardHealth(guard), Guard(guard)->GetDamageable()->HealthMax());
    }
}

TEST_F(ReflectionTest, ABulletTurnsBackTwiceAsFastAtTheGuards)
{
    // The muzzle is 0.8 metres south of the guard and the hero 2 metres, which leaves the bullet
    // 1.2 metres to fly before it meets him.
    const Vec3 muzzle = Guard("First")->GetTransform().Position() + kBack * 0.8f + kUp;
    const Ref<BulletProjectile> bullet =
        Instantiate(Content::Load<Object>("projectiles/enemy_bullet"), {.position = muzzle})
            ->GetInChildren<BulletProjectile>();
    bullet->Launch(Guard("First")->GetObject(), kBack, 1, 10, UnitRole::Player);
    const float health = Stats().Health();
    // The change of target role is the sign that the bullet has been turned. The loop stops on
    // that frame, or after 90 frames if it never happens.
    for (int frame = 0; frame < 90 && bullet->TargetRoleMask() == UnitRole::Player; ++frame) {
        RunFrames();
    }
    ASSERT_EQ(bullet->TargetRoleMask(), UnitRole::Terrorist);
    EXPECT_FLOAT_EQ(Stats().Health(), health);
    // Launched at 10, so twice as fast is 20. A dot product above 0.9 keeps the new course within
    // about 26 degrees of north.
    EXPECT_FLOAT_EQ(bullet->FlightSpeed(), 20);
    EXPECT_GT(Dot(bullet->GetFlightDirection(), kForward), 0.9f);
}

TEST_F(ReflectionTest, QuickReflectionsEachShowTheirOwnWordWhichThenGoesBack)
{
    // Two frames apart, the shots overlap, so four texts must be up together. After a second they
    // have faded, and the fifth shot has to reuse one: one shows, but the count of objects stays
    // at four.
    for (int shot = 0; shot < 4; ++shot) {
        Stats().GetHit(HitType::Instant, Guard("Third")->GetShooting(), 1, kBack);
        RunFrames(2);
    }
    EXPECT_EQ(Showing(), 4);
    RunFor(1);
    EXPECT_EQ(Showing(), 0);
    Stats().GetHit(HitType::Instant, Guard("Third")->GetShooting(), 1, kBack);
    RunFrames();
    EXPECT_EQ(Showing(), 1);
    EXPECT_EQ(Hero().GetAllInChildren<ReflectionText>().Count(), 4);
}

}  // namespace
}  // namespace nightjar
