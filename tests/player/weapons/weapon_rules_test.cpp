/*
 * Loads deliberately broken weapon definitions and checks that the content loader complains about
 * them in the expected words. The first test derives each broken weapon from a stock one with a
 * small change, in a table of cases; the second pairs a weapon with an upgrade in a catalogue. No
 * scene is entered and nobody attacks: loading alone must raise the errors, which
 * TakeContentErrors hands over.
 */
#include "support/game_test.h"

namespace nightjar {
namespace {

using WeaponRulesTest = GameTest;

TEST_F(WeaponRulesTest, AWeaponThatWouldMisbehaveIsAContentError)
{
    // `weapon` is the stock weapon to extend, `changes` the text laid over it, and `complaint` a
    // fragment that one of the errors must contain.
    struct Case {
        std::string_view weapon;
        std::string changes;
        std::string_view complaint;
    };
    // Doubled braces are literal ones to fmt, so "reloader: {}" becomes "components:
    // {WeaponGameplayController: {reloader: {}}}".
    const auto controller = [](std::string_view fields) {
        return fmt::format("components: {{WeaponGameplayController: {{{}}}}}", fields);
    };
    // Makes the change through one of the weapon's own modifications and not through a field, so a
    // check must judge the values after these are applied.
    const auto modified = [&](std::string_view element) {
        return controller(
            fmt::format("upgrader: {{intrinsicMods: [{{class: WeaponStatsModSO, modifies: [{{{}}}]}}]}}", element));
    };
    // Some rules are tried both ways: "stay frozen" is reached by raising animationStopDelay in a
    // field and by lowering AttackDelay in a modification. The space that ends "splash of 1 "
    // matters, as without it the text would also match "splash of 1.1".
    const std::vector<Case> cases{
        {"knife", controller("attacker: {animationStopDelay: 0.3}"), "stay frozen"},
        {"rifle", modified("weaponModifyType: AttackDelay, dataFloat: 0.15"), "stay frozen"},
        {"rifle", controller("attacker: {attackDelay: 0.3}"), "sight line would come after"},
        {"knife", controller("skinToGameplayAdapter: {class: WeaponSkinTrailAimerAdapter, trailFadeDelay: 1}"),
         "not a firearm"},
        {"shotgun",
         controller("attacker: {attackDelay: 0.11}, skinToGameplayAdapter: {shootPositionType: FromSkinHole}"),
         "before the muzzle"},
        {"sabre", controller("attacker: {attackElement: {splashDistance: 1.1}}"), "splash of 1.1"},
        {"sabre", modified("weaponModifyType: SplashDistance, dataFloat: 1"), "splash of 1 "},
        {"shotgun", modified("weaponModifyType: BulletsPerShot, dataFloat: 3"), "of type Int"},
        {"shotgun", modified("projectileModifyType: BouncesN, dataInt: 3"), "weaponModify: false"},
        {"shotgun", controller("attacker: {attackElement: {projectileToShoot: null}}"), "projectileToShoot"},
        {"rifle", "children: {Muzzle/Trail: {rotation: [0, 0, 0]}}", "along the barrel"},
        {"knife", "components: {MeleeSkin: {animationStyles: []}}", "animationStyles"},
        {"throwing_knife", controller("reloader: {class: WeaponReloaderTwoKatanas, cooldownSlow: 1}"),
         "never grows back"},
        {"sabre", controller("upgrader: {intrinsicMods: [{class: ExplosionOnHitModSO, explosionRadius: 1}]}"),
         "ranged or wave weapon"},
        {"rifle",
         controller("upgrader: {intrinsicMods: [{class: ShardsGenerationModSO, shardProjectile: projectiles/bullet}]}"),
         "launches none"},
        {"bow", controller("attacker: {attackElement: {projectileToShoot: shots/unseen}}"), "needs a renderer"},
        {"beam_sword",
         controller("upgrader: {intrinsicMods: [{class: LightsaberForceSO, newAnimStyle: 13, newAttackCD: 1, "
                    "pullDistance: 4, zoneMaterial: materials/decal}]}"),
         "bought as an upgrade"},
        {"shotgun", modified("weaponModify: false, projectileModifyType: BoomerangBouncesN, dataInt: 2"),
         "throw a boomerang"},
    };
    // The bow's case names this shot by its id, so the file has to exist before the loop loads
    // that weapon. Its model is switched off, which leaves nothing to be seen.
    AddFile("shots/unseen", "{extends: items/weapons/shots/arrow, children: {Model: {active: false}}}");
    int made = 0;
    for (const Case& broken : cases) {
        // A separate id keeps the cases apart, so that one weapon's definition does not replace
        // another's.
        const std::string id = fmt::format("weapons/broken{}", ++made);
        AddFile(id, fmt::format("{{extends: items/weapons/{}, {}}}", broken.weapon, broken.changes));
        // The loaded object is dropped, as the errors are what counts.
        Content::Load<Object>(id);
        // Other complaints may come along with the expected one; the changes are printed on
        // failure to tell which case it was.
        EXPECT_THAT(TakeContentErrors(), testing::Contains(testing::HasSubstr(broken.complaint))) << broken.changes;
    }
}

TEST_F(WeaponRulesTest, AnUpgradeThatSetsWhatTheWeaponSetsOfItsOwnIsAContentError)
{
    AddFile("weapons/steady", "{extends: items/weapons/dual_pistols, components: {WeaponGameplayController: "
                              "{upgrader: {intrinsicMods: [{class: WeaponStatsModSO, modifies: "
                              "[{weaponModifyType: ShotsPerAttack, dataInt: 1}]}]}}}}");
    AddFile("steady_catalogue", "{class: ItemsCollection, itemsCostDataSO: economy/item_prices, weapons: "
                                "[{weapon: weapons/steady, upgrades: [items/weapons/upgrades/hair_triggers]}]}");
    // The weapon and the upgrade meet only in the catalogue, so the clash shows when that is
    // loaded. Here exactly one complaint is allowed.
    Content::Load<Asset>("steady_catalogue");
    EXPECT_THAT(TakeContentErrors(), testing::ElementsAre(testing::HasSubstr("both set ShotsPerAttack")));
}

}  // namespace
}  // namespace nightjar
