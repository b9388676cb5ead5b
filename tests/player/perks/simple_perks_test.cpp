/*
 * Takes perks into a level one by one or in a bundle and reads their effect from the hero, the
 * inventory and the units around him. What a test sees depends on whether a perk is bought during
 * the level or carried into it, and on whether play has started. Where exact numbers or chances
 * matter, a small test item extends the authored perk and overrides its values.
 */
#include "engine/render/sprite_renderer.h"
#include "levels/set_pieces/key_on_character.h"
#include "meta/economy/money_adder.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "player/perks/jammer_perk_behaviour.h"
#include "player/perks/simple_perks.h"
#include "support/run_test.h"
#include "ui/overhead/health_bar_ui.h"
#include "units/body/enemy_ragdoll.h"
#include "units/devices/ijammerable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/perception/noise_silencer.h"

namespace nightjar {
namespace {

/// Counts how often the jammer switches it.
class Device : public Component, public IJammerable {
public:
    // The calls are named for the device and not for the jammer: JamOff silences it as the hero
    // comes near, and JamOn gives it back as he leaves.
    void JamOn() override { ++switchedOn; }
    void JamOff() override { ++switchedOff; }
    JammerableType GetJammerableType() const override { return type; }

    JammerableType type = JammerableType::Camera;
    int switchedOn = 0;
    int switchedOff = 0;
};

class PerksTest : public RunTest {
protected:
    static PlayerStatsHandler& Stats() { return *GameConnector::PlayerStats(); }
};

TEST_F(PerksTest, APerkActsOnceALevelThoughItWasJustBoughtOrSitsInTwoSlots)
{
    EnterLevel();
    const float speed = GameConnector::Player()->BaseForwardSpeed();
    Buy("perks/speed_up");
    // A second copy of the same perk must not stack: the speed is expected at 1.25 times the base
    // and not at 1.25 * 1.25 = 1.5625.
    Inventory().TakeItem(Item("perks/speed_up"), false);
    StartPlay();
    EXPECT_FLOAT_EQ(GameConnector::Player()->BaseForwardSpeed(), speed * 1.25f);

    EnterLevel();
    // Entering a level does not create the perk instance yet; it is there once play starts. The
    // speed is then again 1.25 times the original, so the gain does not build up from level to
    // level.
    EXPECT_FALSE(Inventory().GetPerkInstance<SpeedUpPerk>());
    StartPlay();
    EXPECT_FLOAT_EQ(GameConnector::Player()->BaseForwardSpeed(), speed * 1.25f);
    EXPECT_EQ(Inventory().GetPerkInstance<SpeedUpPerk>()->GetPerkValue(), "25");
}

TEST_F(PerksTest, CarriedPerksTakeEffectWhenPlayStartsAndEndWithTheRun)
{
    Preferences::SetFloat("G_Health", 2);
    EnterLevel();
    for (const std::string perk :
         {"additional_money", "extra_health", "extra_armor", "full_armor", "silence", "hack", "hide_bodies"}) {
        Inventory().TakeItem(Item("perks/" + perk), false);
    }
    StartPlay();
    RunFor(0.3f);
    // Both whole numbers are accepted for the raised sum of 5.
    EXPECT_THAT(MoneyAdder::Instance()->GetMoneyIncreased(5), testing::AnyOf(6, 7));
    // The stored health of 2 grows by 1.
    EXPECT_FLOAT_EQ(Stats().Health(), 3);
    EXPECT_FLOAT_EQ(Stats().Armor(), 1);
    EXPECT_TRUE(NoiseSilencer::silentKilling);
    EXPECT_TRUE(GameConnector::PlayerKeyOnChar()->HasKey());
    EXPECT_TRUE(EnemyCollection::AllEnemies().back()->Get<EnemyRagdoll>()->HideBody());

    // With the stored items cleared, the next level starts without the perks. The silent-killing
    // flag is static and would outlive the level if nothing set it back.
    PlayerInventory::ClearPrefs();
    EnterLevel();
    EXPECT_FALSE(NoiseSilencer::silentKilling);
    // Bought during the level, the perk is expected to act without StartPlay, bringing the armour
    // to 3.
    Buy("perks/full_armor");
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Stats().Armor(), 3);
}

TEST_F(PerksTest, RegenerationShowsTheBarAtOnceHealsOnlyInPlayAndStopsJustAboveItsThreshold)
{
    AddFile("test/regen", R"(
        extends: items/perks/health_regen
        components: {HealthRegenPerk: {regenHPPercentagePerTick: 0.2, regenAtHPPercentage: 0.5, tickTime: 0.3}})");
    Preferences::SetFloat("G_Health", 1);
    EnterLevel();
    const Ref<HealthBarUI> bar = Stats().GetInChildren<HealthBarUI>(Inactive::Include);
    // Faded beforehand, so that a fully opaque bar below can be put down to the perk.
    bar->FadeHealth();
    Inventory().TakeItem(Content::Load<PlayerItem>("test/regen"), true);
    RunFor(0.5f);
    // Half a second is longer than one tick of 0.3, yet nothing has healed, because play has not
    // started.
    EXPECT_FLOAT_EQ(Stats().Health(), 1);
    EXPECT_FLOAT_EQ(bar->GetTransform().Find("Back")->Get<SpriteRenderer>()->GetColor().a, 1);

    StartPlay();
    // Each run of 0.33 seconds holds one tick. The first adds 1, a fifth of a maximum of 5, and
    // brings him to 2. The threshold is half of 5, or 2.5, so the second tick ends at 2.6 instead
    // of 3, and the third adds nothing.
    for (const float health : {2.0f, 2.6f, 2.6f}) {
        RunFor(0.33f);
        EXPECT_FLOAT_EQ(Stats().Health(), health);
    }
}

TEST_F(PerksTest, VampirismKeepsAFailedThrowUntilTheNextAttack)
{
    AddFile("test/thirst", R"(
        extends: items/perks/vampirism
        components: {VampirismPerk: {healthRegenPerKill: 0.01, healthRegenChance: 0.5}})");
    Preferences::SetFloat("G_Health", 1);
    EnterLevel();
    Inventory().TakeItem(Content::Load<PlayerItem>("test/thirst"), true);
    RunFrames(2);
    // Raises the kill event by hand without harming the enemy, so the same one can serve again and
    // again. The health gained tells whether the throw succeeded.
    const auto killHeals = [] {
        const float before = Stats().Health();
        EnemyCollection::Instance()->RaiseKillEvent(EnemyCollection::AllEnemies().front());
        return Stats().Health() > before;
    };

    int heals = 0;
    for (int attack = 0; attack < 40; ++attack) {
        // The prehit event opens a new attack and with it a new throw of the chance. Without it, a
        // further kill belongs to the same attack and has to repeat the earlier failure.
        EnemyCollection::Instance()->RaisePrehitEvent(EnemyCollection::AllEnemies().front());
        if (killHeals()) {
            ++heals;
        } else {
            EXPECT_FALSE(killHeals());
        }
    }
    // Forty throws at 0.5 average 20 with a deviation of about 3.2, so a margin of 10 is over
    // three deviations and chance will hardly break it.
    EXPECT_NEAR(heals, 20, 10);
}

TEST_F(PerksTest, TheJammerSilencesDevicesOfItsKindsWhileTheHeroIsNear)
{
    AddFile("test/jammer", R"(
        extends: items/perks/jammer
        components: {JammerPerk: {detectRadius: 3, jamTypes: [Camera, Laser]}})");
    EnterLevel();
    Transform& hero = GameConnector::Player()->GetTransform();
    const auto place = [&](JammerableType type, Vec3 offset) {
        const Ref<Device> device = Object::Create("Device")->Add<Device>();
        device->type = type;
        device->GetTransform().SetPosition(hero.Position() + offset);
        return device;
    };
    // The jammer reaches 3 metres. The camera at 2 is inside it and the laser at 5 is outside; the
    // turret at 1 is inside, but its kind is not on the list.
    const Ref<Device> camera = place(JammerableType::Camera, {2, 0, 0});
    const Ref<Device> laser = place(JammerableType::Laser, {0, 0, 5});
    const Ref<Device> turret = place(JammerableType::Turret, {1, 0, 0});
    Inventory().TakeItem(Content::Load<PlayerItem>("test/jammer"), true);
    RunFrames(2);
    // Exactly one call after two frames: a device is switched when it enters or leaves the radius,
    // not again on each frame.
    EXPECT_EQ(camera->switchedOff, 1);
    EXPECT_EQ(laser->switchedOff, 0);

    // Three metres north, the camera is sqrt(4 + 9), about 3.6 metres away, and the laser 2, so
    // the two change places. Stepping back reverses it.
    hero.SetPosition(hero.Position() + Vec3{0, 0, 3});
    RunFrames(2);
    EXPECT_EQ(camera->switchedOn, 1);
    EXPECT_EQ(laser->switchedOff, 1);
    hero.SetPosition(hero.Position() + Vec3{0, 0, -3});
    RunFrames(2);
    EXPECT_EQ(camera->switchedOff, 2);
    EXPECT_EQ(laser->switchedOn, 1);
    EXPECT_EQ(turret->switchedOff + turret->switchedOn, 0);
    // Six is binary 110, a mask with two bits set; the laser's kind is in it and the turret's is
    // not.
    EXPECT_TRUE(JammerPerkBehaviour::HasTypeInMask(JammerableType::Laser, 6));
    EXPECT_FALSE(JammerPerkBehaviour::HasTypeInMask(JammerableType::Turret, 6));
}

}  // namespace
}  // namespace nightjar
