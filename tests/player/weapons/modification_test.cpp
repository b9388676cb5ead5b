/*
 * Checks when a weapon's modifications are applied and called, and what two of them change in an
 * attack. Witness modifications, loaded from files written in SetUp, append to one shared list, so
 * the order of its entries is the order of the calls. Other tests judge by the wounds of three
 * guards.
 */
#include "player/weapons/weapon_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes its calls in `calls`, under its name.
class WitnessModification : public WeaponModificationSO {
public:
    // Shared by all instances, as the test gets them through content files and not by hand. It
    // outlives a test, so SetUp has to clear it.
    static inline std::vector<std::string> calls;

    void OnUpgradeApply(Ref<WeaponGameplayController>) override { calls.push_back(Name() + " applied"); }
    void OnProjectileLaunch(Ref<WeaponGameplayController>, Ref<PlayerProjectile>) override
    {
        calls.push_back(Name() + " launch");
    }
    void OnHit(Ref<WeaponGameplayController>, Ref<PlayerProjectile>, Ref<IHittable>) override
    {
        calls.push_back(Name() + " hit");
    }
};

NIGHTJAR_CLASS(WitnessModification);

class ModificationTest : public WeaponTest {
protected:
    static constexpr std::string_view kWithOwn = "WeaponGameplayController: {upgrader: {intrinsicMods: [mods/own]}}";

    void SetUp() override
    {
        AddFile("mods/own", "class: WitnessModification");
        AddFile("mods/bought", "class: WitnessModification");
        Enter({{0, 3}, {2, 4}, {0, 6}});
        calls.clear();
    }

    void Upgrade(std::string_view id) const { weapon->UpgradeWith({Content::Load<WeaponModificationSO>(id)}); }

    std::vector<std::string>& calls = WitnessModification::calls;
};

TEST_F(ModificationTest, UpgradesComeBeforeTheWeaponsOwnAndAllBeforeOtherListeners)
{
    Hand("items/weapons/throwing_knife", kWithOwn);
    Upgrade("mods/bought");
    WeaponGameplayController::EventProjectileLaunched.Add(this, [this] { calls.emplace_back("announced"); });
    RunFor(0.2f);
    // The run before this line has let the weapon apply its own modifications, and disabling them
    // afterwards takes nothing back.
    weapon->DisableIntrinsicMods();  // too late
    Attack();
    EXPECT_THAT(calls, ElementsAre("bought applied", "own applied", "bought launch", "own launch", "announced",
                                   "bought hit", "own hit"));
}

TEST_F(ModificationTest, TheWeaponsOwnAreDroppedIfItIsGoneOrTheyAreCancelledInTime)
{
    Hand(kBenchGun, kWithOwn);
    weapon->DisableIntrinsicMods();
    Hand(kBenchGun, kWithOwn);
    // No time has run since Hand, so the weapon's own modifications are still pending when it
    // goes.
    Destroy(weapon->GetObject());
    RunFor(0.2f);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ModificationTest, BouncesGivenAtTheLaunchCountForThatProjectile)
{
    AddFile("mods/bouncy", R"(
        class: WeaponStatsModSO
        modifies:
          - {weaponModifyType: AttackDelay, dataFloat: 0.1}
          - {weaponModify: false, projectileModifyType: BouncesN, dataInt: 1}
          - {weaponModify: false, projectileModifyType: BounceDistance, dataFloat: 4})");
    Equip("", "items/weapons/throwing_knife");
    Upgrade("mods/bouncy");
    // Reach includes the ground he covers in the wind-up, so the new delay of 0.1 s changes it
    // too.
    EXPECT_FLOAT_EQ(weapon->GetDistance(), 3 + GameConnector::Player()->GetRunSpeed() * 0.1f);
    Attack();
    RunFor(2);
    // The one bounce goes to the guard about 2.2 m from the first, not to the one 3 m away, though
    // both are within 4.
    EXPECT_THAT(Wounds(), ElementsAre(1, 1, 0));
}

TEST_F(ModificationTest, ASplashChangeGivesABladeANewSweep)
{
    AddFile("mods/wide", "{class: MeleeSplashChangeSO, newAnimStyle: 2, newDistance: 7, newSplashAng: 10}");
    Equip("", "items/weapons/sabre");
    Upgrade("mods/wide");
    Attack();
    EXPECT_EQ(skin->GetAnimationNumber(), 2);
    // The guards at 3 and 6 m stand straight ahead. The middle one is about 27 degrees off the
    // line, outside the narrow sweep.
    EXPECT_THAT(Wounds(), ElementsAre(1, 0, 1));
}

}  // namespace
}  // namespace nightjar
