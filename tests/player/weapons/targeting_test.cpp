/*
 * Checks how a weapon picks its targets and its reach, how stray shots and bounces find guards,
 * how the magnet pulls, and when the range ring shows. Guards are placed so that distance, angle,
 * a wall or an "almost killed" mark decides the result. The searches in AutoTargeting are called
 * directly, without a weapon, while the other tests ask the weapon or the ring itself.
 */
#include "engine/render/mesh_renderer.h"
#include "player/weapons/targeting/auto_targeting.h"
#include "player/weapons/weapon_radius_shower.h"
#include "player/weapons/weapon_test.h"
#include "services/config/remote_config_initter.h"
#include "support/math_matchers.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

class WeaponTargetingTest : public WeaponTest {
protected:
    static Ref<IHittable> Body(int guard) { return Guard(guard)->damageable; }
};

TEST_F(WeaponTargetingTest, AGuardBehindAWallIsSecondChoiceNearerAndSlower)
{
    Enter({{0, 4.5f}, {-4, 0}});
    Equip("targetChecker: {attackDistance: 5, weaponTargetingMod: {weaponTargeting: ThroughWallsTargeting}}");
    const float runUp = GameConnector::Player()->GetRunSpeed() * 0.4f;
    EXPECT_EQ(weapon->FindPotentialTarget(kHero), Guard(0));
    EXPECT_FLOAT_EQ(weapon->GetDistance(), 5 + runUp);

    // At a reach of 5 the free guard at 4.5 m is chosen. Cut to 4, it no longer takes him in, and
    // the guard behind the wall, at 4 m, is chosen instead.
    weapon->ApplyStatsModification(WeaponModifyType::ShootDistance, 4.0f);
    EXPECT_EQ(weapon->FindPotentialTarget(kHero), Guard(1));
    EXPECT_FLOAT_EQ(weapon->GetDistance(), (4 + runUp) / 1.8f);
    // He is found as a target before he can be attacked: the reach through the wall is divided by
    // 1.8.
    EXPECT_FALSE(weapon->CanAttack(Guard(1), kHero));

    weapon->StartAttack(Guard(1));
    // The shot through the wall lands between 0.75 and 0.85 s, about twice the usual wind-up of
    // 0.4.
    RunFor(0.75f);
    EXPECT_THAT(Wounds(), ElementsAre(0, 0));
    RunFor(0.1f);
    EXPECT_THAT(Wounds(), ElementsAre(0, 1));
}

TEST_F(WeaponTargetingTest, AStrayShotFindsTheFreeGuardInViewNearestItsLine)
{
    Enter({{1, 2}, {0, 5}, {-4, 0}});
    const auto find = [](Vec3 direction, Ref<IHittable> avoid = {}, float reach = 9) {
        return AutoTargeting::FindTarget(kHero, direction, LayerMask::Named("Wall"), avoid, UnitRole::Terrorist, 40,
                                         reach);
    };
    // The guard at 5 m is dead on the line and beats the nearer one, who is about 27 degrees off
    // it.
    EXPECT_EQ(find(kForward), Body(1));
    EXPECT_EQ(find(kForward, Body(1)), Body(0));
    EXPECT_EQ(find(kForward, nullptr, 4), Body(0));
    // The guard on this line is behind the wall, and the other two are 90 degrees or more away
    // from it.
    EXPECT_FALSE(find(kLeft));
    EnemyCollection::Instance()->AddToAlmostKilled(Guard(1));
    EXPECT_EQ(find(kForward), Body(0));
}

TEST_F(WeaponTargetingTest, ABounceChainTakesEachGuardOnceFromTheOneBefore)
{
    Enter({{0, 2}, {0, 6}, {0, 4}, {-4, 8}});
    const auto chain = [](int bounces) { return AutoTargeting::FindBounces(Body(0), UnitRole::Terrorist, bounces, 3); };
    // A healthy starting guard counts as the first link, so two bounces reach just one other.
    EXPECT_THAT(chain(2), ElementsAre(Body(0), Body(2)));
    EnemyCollection::Instance()->AddToAlmostKilled(Guard(0));
    // Marked as almost killed, the first guard is left out, though the search still starts from
    // him. The chain stops after two of the five bounces, because the last guard is about 4.5 m
    // from the one before, beyond 3.
    EXPECT_THAT(chain(5), ElementsAre(Body(2), Body(1)));
}

TEST_F(WeaponTargetingTest, TheMagnetPullsEvenlyWithinItsBand)
{
    Enter({{0, 3}});
    Equip("magneter: {minMagneticDistance: 1, maxMagneticDistance: 3, magneticK: 0.5}");
    // The pull keeps its strength of 0.5 between 1 and 3 m and is nothing at 0.9 or 3.1. Its y
    // stands for the world's z. A height of 1.4 m does not weaken it, but 1.6 m ends it.
    const std::vector<std::pair<Vec3, Vec3>> cases{
        {{0, 0, -2.9f}, {0, 0.5f, 0}},
        {{1.1f, 1.4f, 0}, {-0.5f, 0, 0}},
        {{0, 0, -3.1f}, {}},
        {{0.9f, 0, 0}, {}},
        {{2, 1.6f, 0}, {}},
    };
    for (const auto& [fromGuard, pull] : cases) {
        EXPECT_THAT(weapon->GetMagneticForce(Guard(0), Guard(0)->Position() + fromGuard), IsWithin(0.001f, pull));
    }
}

TEST_F(WeaponTargetingTest, TheRingShowsTheReachOfTheWeaponsThatTheModeChooses)
{
    Enter({{0, 3}});
    const Ref<WeaponRadiusShower> circle = Find<WeaponRadiusShower>("RangeCircle");
    const Ref<MeshRenderer> ring = circle->Get<MeshRenderer>();
    const auto shown = [&](RangeCircleMode mode) {
        RemoteConfigInitter::rangeCircleMode = mode;
        std::vector<bool> rings;
        for (const std::string_view id : {"items/weapons/knife", "items/weapons/rifle"}) {
            circle->SetWeapon(Content::Load<PlayerWeapon>(id));
            rings.push_back(ring->IsEnabled());
        }
        return rings;
    };
    EXPECT_THAT(shown(RangeCircleMode::ForAll), ElementsAre(true, true));
    EXPECT_THAT(shown(RangeCircleMode::OnlyForRanged), ElementsAre(true, false));
    // A mode without a name, such as 7, gives the same result as OnlyForLongRange.
    EXPECT_THAT(shown(static_cast<RangeCircleMode>(7)), ElementsAre(false, true));
    EXPECT_THAT(shown(RangeCircleMode::OnlyForLongRange), ElementsAre(false, true));

    // The last call above left the rifle set and its ring showing, so the bounds measured next are
    // the rifle's.
    const float reach = Content::Load<WeaponGameplayController>("items/weapons/rifle")->GetDistance();
    EXPECT_NEAR(ring->WorldBounds().max.x - kHero.x, reach, 0.05f);
}

}  // namespace
}  // namespace nightjar
