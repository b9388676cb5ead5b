#include "player/breakables/breakable.h"
#include "player/weapons/weapon_test.h"
#include "units/perception/noise_silencer.h"
#include "units/perception/noise_transmitter.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

using AttackElementTest = WeaponTest;

TEST_F(AttackElementTest, AFanSendsItsMiddleShotAtTheTargetAndTheRestEvenlyRoundIt)
{
    Enter({{0, 5}});
    Equip("attacker: {attackSequencer: {bulletsPerShot: 3, shotSpreadAngle: 60}}");
    std::vector<float> bearings;
    WeaponGameplayController::EventHitScanLaunched.Add(this, [&](Vec3 /*start*/, Vec3 direction) {
        EXPECT_NEAR(Length(direction), 1, 0.001f);
        bearings.push_back(SignedAngle(kForward, WithY(direction, 0), kUp));
    });
    Attack();
    // The fan is laid out from the gun, which is a little to his side.
    EXPECT_THAT(bearings, ElementsAre(FloatNear(30, 4), FloatNear(0, 0.1f), FloatNear(-30, 4)));
    EXPECT_THAT(Wounds(), ElementsAre(1));
}

TEST_F(AttackElementTest, AStrayShotTakesAGuardNearItsLine)
{
    Enter({{0, 4}, {2, 4}, {-2, 1}});
    Equip("attacker: {attackSequencer: {bulletsPerShot: 3, shotSpreadAngle: 80}, attackElement: {autoAimMaxAng: 25}}");
    Attack();
    EXPECT_THAT(Wounds(), ElementsAre(1, 1, 0));
}

TEST_F(AttackElementTest, OnlyAPiercingShotGoesOnThroughGuardsAndWalls)
{
    Enter({{-2, 0}, {-4, 0}});
    Equip();
    Attack();
    EXPECT_THAT(Wounds(), ElementsAre(1, 0));

    weapon->ApplyStatsModification(WeaponModifyType::PiercingShot, 2);
    Attack();
    EXPECT_THAT(Wounds(), ElementsAre(2, 0)) << "a switch is on for exactly 1";

    weapon->ApplyStatsModification(WeaponModifyType::PiercingShot, 1);
    Attack();
    EXPECT_THAT(Wounds(), ElementsAre(3, 1));
}

TEST_F(AttackElementTest, AnInstantShotBreaksTheGlassOnItsWay)
{
    Enter({{4.5f, 0}});
    Equip();
    Attack();
    const List<Ref<Breakable>> panes = Scenes::FindAll<Breakable>(Inactive::Include);
    EXPECT_EQ(std::ranges::count_if(panes, [](Ref<Breakable> pane) { return pane->Broken(); }), 1);
    EXPECT_THAT(Wounds(), ElementsAre(1));
}

TEST_F(AttackElementTest, ASweepGivesItsDamageToTheTargetAndOnePointToOthersInItsCone)
{
    Enter({{-1.5f, 0}, {-1.5f, 1.2f}, {1.5f, 0}, {-4, 0}});
    constexpr std::string_view kSweep = "attacker: {{attackElement: {{class: WeaponSplashMeleeAttackElement, damage: 3,"
                                        " splashConeAng: 120, splashDistance: 5, throughWalls: {}}}}}";
    int noises = 0;
    NoiseTransmitter::Instance()->AddListener(this, [&] { ++noises; });

    Equip(fmt::format(kSweep, false), "items/weapons/sabre");
    Attack();
    EXPECT_THAT(Wounds(), ElementsAre(3, 1, 0, 0));
    EXPECT_EQ(noises, 1);

    Equip(fmt::format(kSweep, true), "items/weapons/sabre");
    NoiseSilencer::silentKilling = true;
    Attack();
    NoiseSilencer::silentKilling = false;
    EXPECT_THAT(Wounds(), ElementsAre(6, 2, 0, 1));
    EXPECT_EQ(noises, 1);
}

}  // namespace
}  // namespace nightjar
