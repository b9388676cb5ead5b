/*
 * Checks what the hero's weapon looks like during an attack: which gun of a pair fires, how trails
 * and sight lines are coloured, where a blade is shown, and when a thrown weapon or an arrow is
 * visible. A test starts an attack, runs the clock to a moment just before or after a known
 * change, and reads the skin's state there. The waits therefore depend on the configured delays
 * and must change along with them.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "player/weapons/skins/firearm_skin.h"
#include "player/weapons/skins/melee_skin.h"
#include "player/weapons/weapon_test.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

class WeaponSkinTest : public WeaponTest {
protected:
    void SetUp() override { Enter({{2, 4}}); }

    static bool IsShown(Ref<WeaponSkinX> part) { return part->Get<MeshRenderer>()->IsEnabled(); }
    // Holds for firearms alone, as other skins are no FirearmSkin.
    static Color TrailOf(Ref<WeaponSkinX> gun) { return gun.As<FirearmSkin>()->GetTrailColor(); }
};

TEST_F(WeaponSkinTest, DualGunsTakeTurnsAndAVolleyCountsAsOne)
{
    Hand(kBenchGun, "FirearmSkin: {duals: true}");
    RunFor(1);
    // Reads the skin anew at each call, so it gives the turn as it stands then.
    const auto nextShotIsTheTwins = [this] { return skin->GetAimTransform()->IsUnder(skin->Twin()->GetTransform()); };
    for (const bool twins : {false, true, false}) {
        EXPECT_EQ(nextShotIsTheTwins(), twins);
        weapon->StartAttack(Guard(0));
        // The shot leaves at 0.4 s, so the trail of the gun that fired is still visible here; the
        // longer wait below lets it fade before the next turn.
        RunFor(0.45f);
        EXPECT_EQ(TrailOf(skin).a > 0, !twins);
        EXPECT_EQ(TrailOf(skin->Twin()).a > 0, twins);
        RunFor(0.5f);
    }

    // Three shots leave the turn with the twin. A volley of two bullets passes it on once, to the
    // first gun; counted by bullets, it would come back to the twin.
    weapon->ApplyStatsModification(WeaponModifyType::BulletsPerShot, 2);
    Attack();
    EXPECT_FALSE(nextShotIsTheTwins());
}

TEST_F(WeaponSkinTest, TheRifleLaysASightLineOnItsTargetUntilTheShot)
{
    Equip("skinToGameplayAdapter: {onPreHitColor: '#00ff00', shootPositionType: FromSkinHole}", "items/weapons/rifle");
    Vec3 shotStart;
    WeaponGameplayController::EventHitScanLaunched.Add(this, [&](Vec3 start, Vec3) { shotStart = start; });
    EXPECT_EQ(TrailOf(skin).a, 0);

    weapon->StartAttack(Guard(0));
    RunFor(0.5f);
    // The line's far end is the point at local up, and it must be read while the line still lies
    // on the target.
    const Vec3 lineEnd = skin->GetInChildren<SpriteRenderer>()->GetTransform().PointToWorld(kUp);
    const Vec3 muzzle = skin->GetShootPosition();
    // The alpha is set to 1 on this copy so that the colour alone is compared.
    EXPECT_EQ(TrailOf(skin).WithAlpha(1), Color::Green);
    // The guard stands 2 m to the side, so a line that ran straight ahead would miss him.
    EXPECT_LT(Distance(lineEnd, Guard(0)->HitBone()->Position()), 0.4f);

    RunFor(0.05f);
    EXPECT_NE(TrailOf(skin).WithAlpha(1), Color::Green);
    // The shot starts where the muzzle was, but at a height of 1.
    EXPECT_LT(Distance(shotStart, WithY(muzzle, 1)), 0.1f);
    RunFor(1);
    EXPECT_EQ(TrailOf(skin).a, 0);
}

TEST_F(WeaponSkinTest, ABladeRidesOnTheShouldersUntilASecondAfterItsLastSwing)
{
    Hand("items/weapons/sabre", "MeleeSkin: {OnPlechi: true}");
    const auto shown = [blade = skin.As<MeleeSkin>()] {
        return std::vector{IsShown(blade), IsShown(blade->Plechi1), IsShown(blade->Plechi2)};
    };
    RunFrames(2);
    EXPECT_THAT(shown(), ElementsAre(false, true, true));

    skin->OnPreAttack(kForward);
    RunFor(0.5f);
    skin->OnPreAttack(kForward);
    // This is 1.4 s after the first swing but 0.9 s after the second, so the blade stays in the
    // hand only if the second swing restarted the wait.
    RunFor(0.9f);
    EXPECT_THAT(shown(), ElementsAre(true, false, false));

    skin->Show(false);
    // The second since the last swing runs out while the weapon is hidden. That must not bring the
    // copies into view, but once shown again the blade is back on the shoulders.
    RunFor(0.2f);
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    skin->Show(true);
    EXPECT_THAT(shown(), ElementsAre(false, true, true));
}

TEST_F(WeaponSkinTest, ABladeWithoutCopiesHidesAndShows)
{
    Equip("", "items/weapons/knife");
    for (const bool visible : {false, true}) {
        skin->Show(visible);
        EXPECT_EQ(IsShown(skin), visible);
    }
}

TEST_F(WeaponSkinTest, AThrownWeaponIsBackInTheHandBeforeItsReloadEnds)
{
    Equip("attacker: {attackDelay: 0.2}, reloader: {attackCooldown: 0.9}", "items/weapons/throwing_knife");
    weapon->StartAttack(Guard(0));
    RunFor(0.4f);
    // The knife has left at 0.2 s, and the empty hand is made by scaling the skin to nothing. It
    // is back by 0.8 s, before the reload ends at 0.2 + 0.9 = 1.1.
    EXPECT_EQ(skin->GetTransform().LocalScale(), Vec3(0));
    RunFor(0.4f);
    EXPECT_EQ(skin->GetTransform().LocalScale(), skin->LocalScale());
}

TEST_F(WeaponSkinTest, ABowShowsItsArrowDrawnUntilTheShot)
{
    Hand(kBenchGun, "FirearmSkin: remove, BowSkin: {animationStyleN: 8, aimTransform: ./Muzzle, "
                    "shootPositionTransform: ./Muzzle, shootEffect: ./Muzzle/Flash, fakeArrow: ./Muzzle/Trail, "
                    "arrowStartDelay: 0.1, arrowMoveDepth: -0.3, arrowMoveDuration: 0.1}");
    RunFor(1);
    const Ref<Transform> arrow = skin->GetTransform().Find("Muzzle/Trail");
    // The second round proves that the arrow is put back and drawn again after a shot.
    for (int shot = 0; shot < 2; ++shot) {
        weapon->StartAttack(Guard(0));
        EnemyCollection::Instance()->RaisePrehitEvent(Guard(0));
        // The draw starts at 0.1 s and takes 0.1 s, so by now the arrow is at its full depth and
        // the shot is still to come.
        RunFor(0.3f);
        EXPECT_TRUE(arrow->GetObject().IsActive());
        EXPECT_FLOAT_EQ(arrow->LocalPosition().z, -0.3f);
        RunFor(0.5f);
        EXPECT_FALSE(arrow->GetObject().IsActive());
    }
}

TEST_F(WeaponSkinTest, AWeaponThatIsReplacedInItsWindUpShowsNothingMore)
{
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"items/weapons/sabre", "MeleeSkin: {particlesPreHitDelay: 0.5, OnPlechi: true}"},
        {"items/weapons/rifle", ""},  // its sight line would fault
    };
    for (const auto& [base, changes] : cases) {
        Hand(base, changes);
        weapon->StartAttack(Guard(0));
        // The sabre's particles are due at 0.5 s, so they are still pending when the weapon goes.
        RunFor(0.25f);
        weapon->StopAllAttacks();
        Destroy(weapon->GetObject());
        // Counted after the weapon is destroyed, so a late effect attached to the hero would show
        // as an extra child.
        const int heroChildren = GameConnector::Player()->GetTransform().ChildCount();
        RunFor(1);
        EXPECT_EQ(GameConnector::Player()->GetTransform().ChildCount(), heroChildren);
    }
}

}  // namespace
}  // namespace nightjar
