/*
 * Fires weapons with different attack elements at guards placed round the hero, and compares the
 * damage that each guard has taken. Equip overlays settings on a weapon, Attack plays a strike
 * through, and StartAttack with RunFor lets a test look at its middle. Wounds lists running totals
 * in the order the guards were given, and neither Equip nor another attack resets them, so later
 * expectations include earlier strikes.
 */
#include "engine/render/skinned_renderer.h"
#include "levels/set_pieces/door_script.h"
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
    // Must be added before the attack, since the shots are reported only as they are launched.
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
    // With 80 degrees over three shots the outer ones leave at 40 to each side. The guard at {2,
    // 4} stands at about 27 degrees, some 13 off the nearest line and within the 25 allowed, so
    // that shot is drawn to him.
    Enter({{0, 4}, {2, 4}, {-2, 1}});
    Equip("attacker: {attackSequencer: {bulletsPerShot: 3, shotSpreadAngle: 80}, attackElement: {autoAimMaxAng: 25}}");
    Attack();
    EXPECT_THAT(Wounds(), ElementsAre(1, 1, 0));
}

TEST_F(AttackElementTest, OnlyAPiercingShotGoesOnThroughGuardsAndWalls)
{
    // The second guard stands behind both the first and the wall to the west, so a wound on him
    // proves that the shot passed through both.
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
    // Inactive objects are included, so a pane that is switched off is still counted.
    const List<Ref<Breakable>> panes = Scenes::FindAll<Breakable>(Inactive::Include);
    EXPECT_EQ(std::ranges::count_if(panes, [](Ref<Breakable> pane) { return pane->Broken(); }), 1);
    EXPECT_THAT(Wounds(), ElementsAre(1));
}

TEST_F(AttackElementTest, ASweepGivesItsDamageToTheTargetAndOnePointToOthersInItsCone)
{
    // The target is 1.5 m to the west. The second guard is about 39 degrees off that line, inside
    // the 60 that a 120 degree cone allows to each side; the third is directly behind the hero;
    // the fourth is in line and within 5 m, but beyond the wall.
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
    // The flag is static and outlives the test, so it is raised for this attack alone. The noise
    // count staying at 1 shows that it worked.
    NoiseSilencer::silentKilling = true;
    Attack();
    NoiseSilencer::silentKilling = false;
    // The first sweep's 3 and 1 are doubled, and the guard beyond the wall gets his first point.
    EXPECT_THAT(Wounds(), ElementsAre(6, 2, 0, 1));
    EXPECT_EQ(noises, 1);
}

// Goes to Equip without passing through fmt, so its braces are single.
constexpr std::string_view kBlink =
    "attacker: {attackElement: {class: WeaponTeleportAttackElement, damage: 3, hitImpulse: 5}}";

bool HeroIsSeen()
{
    return GameConnector::GetPlayerSkinHost()->BodyRenderer()->IsEnabled();
}

TEST_F(AttackElementTest, ABlinkHidesTheHeroAndThenStrikesFromBesideTheTarget)
{
    Enter({{4.5f, 0}});
    Equip(kBlink, "items/weapons/knife");
    int noises = 0;
    NoiseTransmitter::Instance()->AddListener(this, [&] { ++noises; });

    weapon->StartAttack(Guard(0));
    // Stops between the vanishing and the jump: he is hidden, but has neither moved nor struck.
    RunFor(0.3f);
    EXPECT_FALSE(HeroIsSeen());
    EXPECT_TRUE(Approximately(GameConnector::Player()->GetTransform().Position(), kHero));
    EXPECT_THAT(Wounds(), ElementsAre(0));

    // The weapon goes meanwhile, and the strike comes all the same.
    Destroy(weapon->GetObject());
    RunFor(0.2f);
    EXPECT_TRUE(HeroIsSeen());
    const Vec3 landed = GameConnector::Player()->GetTransform().Position();
    // 0.7 * 4.5 is 3.15 m to the east, which leaves him 1.35 m from the guard.
    EXPECT_NEAR(landed.x, kHero.x + 0.7f * 4.5f, 0.05f) << "30 % of the way short";
    EXPECT_NEAR(landed.z, kHero.z, 0.05f);
    EXPECT_NEAR(landed.y, kHero.y, 0.001f);
    EXPECT_THAT(Wounds(), ElementsAre(3));
    EXPECT_EQ(noises, 1);
    const List<Ref<Breakable>> panes = Scenes::FindAll<Breakable>(Inactive::Include);
    EXPECT_EQ(std::ranges::count_if(panes, [](Ref<Breakable> pane) { return pane->Broken(); }), 3)
        << "the three panes within 2 m of where he lands";
}

TEST_F(AttackElementTest, ABlinkOpensADoorOnlyFromTheSideThatItFaces)
{
    // The guards are written into a level that extends the one with the door, and it is entered by
    // hand, so the clock, the hero's control and his pose are set here too.
    std::string level = "extends: levels/blink_doors\nobjects:\n";
    level += "  Guard0: {use: weapons/sandbag, position: [6, 0, -13]}\n";
    level += "  Guard1: {use: weapons/sandbag, position: [6, 0, -3]}\n";
    AddFile("levels/blink_with_guards", level);
    playtest::EnterLevel("levels/blink_with_guards");
    RunFor(3);
    Time::SetScale(1);
    GameConnector::Player()->SetEnabled(true);
    GameConnector::Player()->GetTransform().SetPose(kHero, Quat());
    Equip(kBlink, "items/weapons/knife");
    const Ref<DoorScript> door = Scenes::Find<DoorScript>();

    weapon->StartAttack(Guard(0));
    RunFor(1);
    EXPECT_FALSE(door->Opened()) << "he is behind it";
    // His pose is not reset, so this blink starts from where the first one left him.
    weapon->StartAttack(Guard(1));
    RunFor(1);
    EXPECT_TRUE(door->Opened());
}

TEST_F(AttackElementTest, AWaveRunsAlongTheHerosFacingAndStrikesWhomItsFrontPasses)
{
    // North of him, his target; east, in the wave's way, one in the open and one behind the glass; one far to the side.
    Enter({{0, 2}, {2, 0.3f}, {4.5f, 0}, {1, -4}});
    constexpr std::string_view kWave = "attacker: {{attackElement: {{class: WeaponWaveAttackElement, hitImpulse: 4, "
                                       "splashConeAng: 50, splashDistance: 6, splashSpreadTime: 0.5, "
                                       "throughWalls: {}}}}}";
    Equip(fmt::format(kWave, false), "items/weapons/sabre");
    // Turns him east while his target stays north, so that a wave sent along the aim would differ
    // from one sent along his facing.
    GameConnector::Player()->GetTransform().SetRotation(AngleAxis(90, kUp));
    Attack();
    // The guard at {2, 0.3} is about 9 degrees off the facing, inside the 25 to each side. The
    // front takes 0.5 s over 6 m, so it covers him for several frames, and only a lower bound is
    // expected.
    const std::vector<float> wounds = Wounds();
    EXPECT_EQ(wounds[0], 1) << "the wave passes him by";
    EXPECT_GT(wounds[1], 1) << "struck in every frame that the front covers him";
    EXPECT_EQ(wounds[2], 0) << "out of sight";
    EXPECT_EQ(wounds[3], 0);

    Equip(fmt::format(kWave, true), "items/weapons/sabre");
    // Set again so that the second wave runs east whatever the first attack did to his facing.
    GameConnector::Player()->GetTransform().SetRotation(AngleAxis(90, kUp));
    Attack();
    EXPECT_GT(Wounds()[2], 0) << "through the glass";

    weapon->ApplyStatsModification(WeaponModifyType::WaveDamageIgnore, 1.0f);
    // The whole list is compared, so not even the target's single point may be added.
    const std::vector<float> before = Wounds();
    Attack();
    EXPECT_EQ(Wounds(), before);
}

}  // namespace
}  // namespace nightjar
