/*
 * Checks what modifications do once a hit lands: explosions, delayed charges, shocks, shards and a
 * pull. A test places guards with Enter, equips a weapon, adds a modification through Upgrade and
 * then compares wounds at chosen moments. Several effects act after a delay, so some tests destroy
 * the projectile or the weapon in between, to prove that the effect does not depend on it. The
 * distances between the guards decide who is reached, so moving one can change what a test proves.
 */
#include "engine/prefs/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "player/projectiles/player_projectile.h"
#include "player/weapons/weapon_test.h"
#include "units/body/enemy_ragdoll_electrifier.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

constexpr std::string_view kKnife = "items/weapons/throwing_knife";

// A bolt of no length has no direction, and a rotation worked out from one can become NaN, which
// this rejects along with infinities.
bool IsFinite(Quat rotation)
{
    return std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
           std::isfinite(rotation.w);
}

class OnHitModificationTest : public WeaponTest {
protected:
    OnHitModificationTest() { Preferences::SetInt("firstEnemyDied", 1); }  // no lesson stops the clock

    /// Gives the weapon in hand a modification written here.
    void Upgrade(std::string_view text)
    {
        // The counter gives a fresh id to each upgrade, since a test may add several, as the one
        // with the heavy guard does in its loop.
        const std::string id = fmt::format("mods/made{}", ++modsMade);
        AddFile(id, text);
        weapon->UpgradeWith({Content::Load<WeaponModificationSO>(id)});
    }

    /// Runs `action` on each projectile that the hero launches, when it strikes.
    void OnEachStrike(std::function<void(Ref<PlayerProjectile>)> action)
    {
        // The hit listener can be added only once the projectile exists, so it is hung on at the
        // launch. The action is copied into both listeners and outlives this call.
        WeaponGameplayController::EventProjectileLaunched.Add(this, [this, action](Ref<PlayerProjectile> launched) {
            launched->EventHit.Add(this, [action](Ref<PlayerProjectile> struck, Ref<IHittable>) { action(struck); });
        });
    }

    static Ref<Damageable> Body(int guard) { return Guard(guard)->GetDamageable(); }

private:
    int modsMade = 0;
};

TEST_F(OnHitModificationTest, AnExplosionSparesTheOneStruckAndReachesBehindWallsAndFurther)
{
    // West of him, the target near the wall; behind it, another; and north, one who is only within earshot.
    Enter({{-2, 0}, {-4, 0.5f}, {0, 4}});
    // The guard behind the wall is about 2.1 m from the target, inside the radius of 3. The
    // northern one is about 4.5 m away: too far to be hurt, but within the 7 m at which the blast
    // is heard.
    Equip();
    Upgrade("{class: ExplosionOnHitModSO, explosionRadius: 3, hitImpulse: 2, enableAlert: true, "
            "explosionHeardRadius: 7}");
    Attack();
    EXPECT_THAT(Wounds(), ElementsAre(1, 1, 0)) << "the target has only the shot's own point";
    EXPECT_EQ(Guard(2)->Current(), Ref<ModuleFSM>(Guard(2)->GetHearing())) << "he comes to look";
}

TEST_F(OnHitModificationTest, AStickyChargeGoesOffInTheGuardLater)
{
    Enter({{0, 3}, {1, 3.5f}});
    Equip("", kKnife);
    Upgrade("{class: ExplosiveAndRecoilOnHitModSO, explosionRadius: 2, detonationTime: 1, "
            "explosionHeightCoefficient: 1, explosionBodyImpulse: 5}");
    Attack();
    EXPECT_THAT(Wounds(), ElementsAre(1, 0));
    // Attack has already used up part of the charge's second, so 0.6 s more is enough for it to go
    // off.
    RunFor(0.6f);
    // The struck guard has one point from the knife and one from the blast; his neighbour, about
    // 1.1 m away, has the blast alone.
    EXPECT_THAT(Wounds(), ElementsAre(2, 1)) << "it spares nobody";
}

TEST_F(OnHitModificationTest, APanicBombFrightensTheGuardAndGoesOffAfterwardsEvenIfItIsGone)
{
    Enter({{0, 3}, {1, 3.5f}});
    Equip("", kKnife);
    Upgrade("{class: PanicAndExplosionOnHitModSO, explosionRadius: 2, detonationTime: 1, panicRad: 6}");
    // The bomb goes at the moment it strikes, so the fuse must run without it.
    OnEachStrike([](Ref<PlayerProjectile> bomb) { Destroy(bomb->GetObject()); });
    Attack();
    EXPECT_THAT(Wounds(), ElementsAre(0, 0)) << "the bomb itself is harmless";
    EXPECT_FALSE(Guard(0)->IsEnabled());
    RunFor(0.6f);
    EXPECT_THAT(Wounds(), ElementsAre(1, 1));
    EXPECT_TRUE(Guard(0)->IsEnabled()) << "he lived, and comes to his senses";
}

TEST_F(OnHitModificationTest, APanicBombStingsAHeavyGuardWhoCanTakeItButNeverFloorsHim)
{
    struct Case {
        float healthBefore;
        float healthAtOnce;
        float healthAfterBlast;
    };
    // The heavy guard has four points.
    for (const Case& test : {Case{4, 3, 2}, Case{2, 1, 0}, Case{1, 1, 0}}) {
        SCOPED_TRACE(test.healthBefore);
        Enter({{0, 3}}, "enemies/bouncer");
        Equip("", kKnife);
        Upgrade("{class: PanicAndExplosionOnHitModSO, explosionRadius: 2, detonationTime: 1, panicRad: 6}");
        const Ref<Damageable> body = Body(0);
        // Brings him from full health to the case's starting value; in the first case this is a
        // blow of 0.
        body->DoDamage(body->Health() - test.healthBefore, kBack, {}, true);
        weapon->StartAttack(Guard(0));
        // Long enough for the throw to land, but too short for the fuse of 1 s, so the sting is
        // seen apart from the blast.
        RunFor(0.5f);
        EXPECT_EQ(body->Health(), test.healthAtOnce);
        EXPECT_FALSE(Guard(0)->IsEnabled()) << "he runs all the same";
        RunFor(1);
        EXPECT_EQ(body->Health(), test.healthAfterBlast);
    }
}

TEST_F(OnHitModificationTest, AShockLeapsFromGuardToGuardAndShakesTheDead)
{
    // The target, two more each within 3 m of the one before, and one out of reach.
    Enter({{0, 3}, {1.5f, 4}, {0, 5.5f}, {0, -4}});
    Equip();
    Upgrade("{class: ShakeOnHitModSO, chainLightning: true, bounceAmount: 3, bounceDistance: 3, "
            "lightningSprites: [effects/weapons/sprites/Tracer], electrifyEffect: effects/ricochet, "
            "audioPlaceElectrify: MP5_Electrify}");
    // Leaves the second guard one point, so that the shock kills him and his body can be shaken.
    Body(1)->DoDamage(kGuardHealth - 1, kBack, {});
    weapon->StartAttack(Guard(0));
    // The bolts are short-lived, so they are looked for just after the shot; the end of the test
    // expects them gone.
    RunFor(0.45f);
    const List<Ref<SpriteRenderer>> bolts = Scenes::FindAll<SpriteRenderer>();
    std::vector<float> lengths;
    for (const Ref<SpriteRenderer>& bolt : bolts) {
        // The search returns all sprites in the scene, so the bolts are picked out by name.
        if (bolt->GetObject().Name() == "Lightning") {
            const Transform& placed = bolt->GetTransform();
            EXPECT_TRUE(IsFinite(placed.Rotation())) << "also the bolt that begins and ends on him";
            lengths.push_back(placed.LocalScale().y);
        }
    }
    // The three bounces go from the target to himself, then to the second guard and on to the
    // third. The first bolt has length 0, the others about 1.8 and 2.1.
    EXPECT_THAT(lengths, testing::UnorderedElementsAre(0, testing::Gt(1), testing::Gt(1)))
        << "a survivor is his own first bounce";

    // The weapon goes before the dead man's shake.
    Destroy(weapon->GetObject());
    RunFor(0.7f);
    EXPECT_THAT(Wounds(), ElementsAre(3, kGuardHealth, 1, 0)) << "the shot, his shock and his shock as a bounce";
    EXPECT_TRUE(Body(1)->Get<EnemyRagdollElectrifier>());
    EXPECT_FALSE(Scenes::FindObject("Lightning"));
}

TEST_F(OnHitModificationTest, AFanOfShardsFliesFromTheHitAfterTheProjectileIsGone)
{
    // Beyond the target: one straight on, and one 30 degrees to each side of the throw.
    Enter({{0, 3}, {0, 6}, {-1.5f, 5.6f}, {1.5f, 5.6f}});
    Equip("", kKnife);
    // Three shards over 60 degrees fly at -30, 0 and 30 degrees. The side guards stand 1.5 m
    // across and 2.6 m beyond the target, which is 30 degrees, so each shard has one guard to hit.
    Upgrade("{class: ShardsGenerationModSO, shardsAmount: 3, angSpan: 60, appearDelay: 0.2, "
            "hitImpulse: 3, shardProjectile: projectiles/bullet}");
    // The shards appear 0.2 s after the hit, so their start and direction have to be kept apart
    // from the knife.
    OnEachStrike([](Ref<PlayerProjectile> knife) { Destroy(knife->GetObject()); });
    Attack();
    RunFor(0.5f);
    EXPECT_THAT(Wounds(), ElementsAre(1, 1, 1, 1));
}

TEST_F(OnHitModificationTest, TheForcePullDrawsInThoseInSightAndStrikesThemDown)
{
    // The target; one beside him; one behind the wall to the west; and one beyond the pull.
    Enter({{0, 2}, {2, 2}, {-4, 0}, {0, 7}});
    Equip("attacker: {attackElement: {class: WeaponWaveAttackElement, splashConeAng: 60, splashDistance: 6, "
          "splashSpreadTime: 0.3}}",
          "items/weapons/sabre");
    Upgrade("{class: LightsaberForceSO, newAnimStyle: 13, newAttackCD: 0.5, newAttackDistance: 4, pullDistance: 5,"
            " pullTime: 0.4, pullHeight: 1, hitImpulse: 2, pullStartSpeed: 6, pullMinDistance: 1,"
            " zoneMaterial: {extends: materials/decal}}");
    EXPECT_EQ(skin->GetAnimationNumber(), 13);
    EXPECT_FLOAT_EQ(weapon->GetDistance(), 4) << "with no wind-up, nothing of his run is added";
    const Ref<Object> zone = Scenes::FindObject("Hero/Lightsaber zone");
    ASSERT_TRUE(zone);

    weapon->StartAttack(Guard(0));
    RunFor(0.6f);
    EXPECT_THAT(Wounds(), ElementsAre(0, 0, 0, 0)) << "the wave harms nobody";
    const Vec3 hero = GameConnector::Player()->GetTransform().Position();
    // The pull has lifted both and brought them close. The second began about 2.8 m away, inside
    // the pull distance of 5.
    for (const int pulled : {0, 1}) {
        EXPECT_GT(Guard(pulled)->GetTransform().Position().y, 0.3f);
        EXPECT_LT(Distance(Guard(pulled)->GetTransform().Position(), hero), 1.5f);
    }
    // He is 4 m away, within the pull's distance, so it is the wall that keeps him on the ground.
    EXPECT_LT(Guard(2)->GetTransform().Position().y, 0.01f);

    // The weapon goes while the two hang in the air, yet they must still be struck down.
    Destroy(weapon->GetObject());
    RunFor(0.5f);
    EXPECT_TRUE(Body(0)->Died() && Body(1)->Died());
    EXPECT_THAT(Wounds()[2], 0);
    EXPECT_THAT(Wounds()[3], 0);
}

}  // namespace
}  // namespace nightjar
