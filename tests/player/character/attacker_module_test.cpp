/*
 * Pits the hero against one guard and interrupts his attack at awkward moments: while he is
 * disabled, during a weapon change, at his death and on leaving. A held wind-up shows as an
 * animator speed of 0, so the tests read that speed to know when he is in one and whether he got
 * out of it.
 */
#include "engine/animation/animator.h"
#include "meta/items/player_inventory.h"
#include "player/character/attacker_module.h"
#include "player/hero_test.h"
#include "units/body/damageable.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

class AttackerModuleTest : public HeroTest {
protected:
    void SetUp() override { Enter("levels/hero_duel"); }

    static void Equip(const std::string& weapon)
    {
        PlayerInventory::Instance()->TakeItem(Content::Load<Object>("items/weapons/" + weapon)->Get<PlayerItem>(),
                                              true);
    }

    static void StandBehindTheGuard(float metres)
    {
        // The offset runs along the world's back axis, whichever way the guard faces.
        Hero().GetTransform().SetPosition(Find<Transform>("Sentry")->Position() + kBack * metres);
    }

    /// The rifle holds the pose while it aims.
    void StartHeldWindUp()
    {
        Equip("rifle");
        StandBehindTheGuard(3);
        // Frames run until the animator stops; the limit of 200 keeps a wind-up that never comes
        // from hanging the test.
        for (int frame = 0; frame < 200 && AnimationSpeed() != 0; ++frame) {
            RunFrames();
        }
        ASSERT_EQ(AnimationSpeed(), 0);
    }

    static float AnimationSpeed() { return Find<Animator>("Hero/Model")->Speed(); }
    static bool GuardDied() { return Find<Damageable>("Sentry")->Died(); }
};

TEST_F(AttackerModuleTest, HeWaitsWithHisAttackUntilHeCanMove)
{
    Hero().SetEnabled(false);
    StandBehindTheGuard(1);
    PlayFor(1);
    EXPECT_FALSE(GuardDied());
    Hero().SetEnabled(true);
    RunFor(2);
    EXPECT_TRUE(GuardDied());
}

TEST_F(AttackerModuleTest, AWeaponTakenDuringAWindUpWorksAndDecidesAboutGlass)
{
    const int glass = Layers::Named("Glass");
    StartHeldWindUp();
    EXPECT_FALSE(EnemyCollection::Instance()->BlockedMask().Contains(glass));

    Equip("knife");
    // No frame has run since the knife was taken, so the mask must change within TakeItem itself.
    EXPECT_TRUE(EnemyCollection::Instance()->BlockedMask().Contains(glass));
    StandBehindTheGuard(1);
    RunFor(2);
    EXPECT_TRUE(GuardDied());
    EXPECT_EQ(AnimationSpeed(), 1);
}

TEST_F(AttackerModuleTest, AfterDyingInAWindUpHeAttacksAgain)
{
    StartHeldWindUp();
    // The revive is announced before the death, as in the other tests that bring him back.
    Stats().SetWillRevive(true);
    Stats().Death({}, true);
    RunFor(1);
    // The attack that was being wound up must not land after his death, or the kill below would
    // prove nothing.
    ASSERT_FALSE(GuardDied());

    Stats().Revive();
    EXPECT_EQ(AnimationSpeed(), 1);
    RunFor(2);
    EXPECT_TRUE(GuardDied());
}

TEST_F(AttackerModuleTest, LeavingDuringAWindUpDoesNotLeaveHimFrozen)
{
    StartHeldWindUp();
    Hero().SetEnabled(false);
    GameConnector::PlayerAttacker()->Disable();
    PlayFor(1);
    EXPECT_EQ(AnimationSpeed(), 1);
}

}  // namespace
}  // namespace nightjar
