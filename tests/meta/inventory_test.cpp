/*
 * Buys and takes items in a running level, then checks what is carried, saved and present in the
 * scene. Entering a level again stands for moving on: the inventory is rebuilt from the
 * preferences and live objects are made anew. Buy applies an item in full, while TakeItem with
 * false records it without putting it into effect. Counts of live components show whether
 * something was applied twice or left behind.
 */
#include "meta/items/consumable_items.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_weapon_upgrade.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "player/perks/simple_perks.h"
#include "player/weapons/skins/weapon_skin_x.h"
#include "player/weapons/weapon_gameplay_controller.h"
#include "support/run_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using InventoryTest = RunTest;

TEST_F(InventoryTest, WhatWasBoughtIsSavedByIdentifierAndIsInHandOnTheNextLevel)
{
    EnterLevel();
    EXPECT_THAT(Carried(), ElementsAre("Knife"));
    // The sabre is bought before its upgrade, which needs a fitting weapon in hand.
    for (const char* item : {"perks/silence", "weapons/sabre", "weapons/upgrades/whirlwind", "perks/speed_up"}) {
        Buy(item);
    }
    EXPECT_EQ(Preferences::GetText("G_Inv_SecondaryWeapon"), "Sabre");
    EXPECT_EQ(Preferences::GetText("G_Inv_Perk_0"), "Silence");
    EXPECT_EQ(Preferences::GetText("G_Inv_Perk_1"), "SpeedUp");
    // The default would read "absent". An empty text therefore proves that unused slots are
    // written too, up to the tenth.
    EXPECT_EQ(Preferences::GetText("G_Inv_Perk_9", "absent"), "");
    EXPECT_EQ(Preferences::GetText("G_Inv_WeaponUpgrades_0"), "Whirlwind");

    EnterLevel();
    EXPECT_THAT(Carried(), ElementsAre("Sabre", "Silence", "SpeedUp", "Whirlwind"));
    // A restored id is not enough: the weapon's live copy must hang under the player's own
    // transform.
    EXPECT_TRUE(
        Inventory().CurrentWeaponInstance()->GetTransform().IsUnder(GameConnector::PlayerStats()->GetTransform()));

    PlayerInventory::ClearPrefs();
    EXPECT_FALSE(Preferences::Has("G_Inv_Perk_9"));
    EnterLevel();
    EXPECT_THAT(Carried(), ElementsAre("Knife"));
}

TEST_F(InventoryTest, AnItemThatFindsNoSlotIsNotKept)
{
    EnterLevel();
    // Copies of one perk are not merged, so ten of them fill the ten slots.
    for (int taken = 0; taken < 10; ++taken) {
        EXPECT_TRUE(Inventory().HasFreePerkSlots());
        Inventory().TakeItem(Item("perks/silence"), false);
    }
    EXPECT_FALSE(Inventory().HasFreePerkSlots());
    Buy("perks/speed_up");
    Buy("supplies/bandage");
    // The knife and ten perks make 11. SpeedUp found no slot, and the bandage is used up rather
    // than carried.
    EXPECT_EQ(Carried().size(), 11);
    EXPECT_THAT(Carried(), testing::Not(testing::Contains("SpeedUp")));
}

TEST_F(InventoryTest, APerkBoughtBeforePlayIsNotPutIntoEffectAgainWhenPlayStarts)
{
    EnterLevel();
    Buy("perks/speed_up");
    StartPlay();
    EXPECT_EQ(Scenes::FindAll<SpeedUpPerk>().Count(), 1);

    // On the second level the perk comes from the save instead of a purchase, and must still be
    // there once after play starts.
    EnterLevel();
    StartPlay();
    EXPECT_EQ(Scenes::FindAll<SpeedUpPerk>().Count(), 1);
}

TEST_F(InventoryTest, OnlyAFullApplicationSwapsTheWeaponInHandAndTellsTheListeners)
{
    EnterLevel();
    const Ref<PlayerWeapon> knife = Inventory().CurrentWeaponInstance();
    List<Ref<PlayerWeapon>> heard;
    PlayerInventory::EventWeaponAquired.Add(this, [&](Ref<PlayerWeapon> weapon) { heard.push_back(weapon); });
    PlayerInventory::EventUpgradeAquired.Add(this, [&](auto, Ref<PlayerWeapon> weapon) { heard.push_back(weapon); });

    // The rifle is recorded but not put in hand, so the scope that belongs to it finds no weapon
    // to work on. So far the listeners have heard one call, with an empty weapon.
    Inventory().TakeItem(Item("weapons/rifle"), false);
    Buy("weapons/upgrades/wall_scope");
    EXPECT_THAT(errors, ElementsAre("No weapon I can upgrade"));
    EXPECT_THAT(heard, ElementsAre(Ref<PlayerWeapon>()));
    RunFrames();
    EXPECT_TRUE(knife);

    Buy("weapons/sabre");
    // The old weapon is gone after the next frames, so they must run before the reference is
    // tested.
    RunFrames();
    EXPECT_FALSE(knife);
    ASSERT_TRUE(heard.back());
    EXPECT_EQ(heard.back(), Inventory().CurrentWeaponInstance());

    // The static events lose their listeners with the level.
    EnterLevel();
    // Entering a level puts the saved weapon in hand again, yet the count stays at two because the
    // listeners are gone.
    EXPECT_EQ(heard.Count(), 2);
}

TEST_F(InventoryTest, TwinsAndShoulderCopiesNeverAttackAndGoWithTheirWeapon)
{
    AddFile("test/backpack", "{extends: items/weapons/sabre, components: {MeleeSkin: {OnPlechi: true}}}");
    EnterLevel();
    // Skins expected in the scene for each weapon. As the weapons replace one another, a skin left
    // over from the one before would raise the next count.
    const std::pair<const char*, int> kSkins[] = {
        {"items/weapons/dual_pistols", 2}, {"test/backpack", 3}, {"items/weapons/knife", 1}};
    for (const auto& [weapon, skins] : kSkins) {
        Inventory().TakeItem(Content::Load<PlayerItem>(weapon), true);
        RunFrames(2);
        EXPECT_EQ(Scenes::FindAll<WeaponSkinX>(Inactive::Include).Count(), skins) << weapon;
        // However many skins are shown, a single controller may attack.
        EXPECT_EQ(Scenes::FindAll<WeaponGameplayController>(Inactive::Include).Count(), 1) << weapon;
    }
}

TEST_F(InventoryTest, SuppliesActAsTheyAreBought)
{
    Preferences::SetFloat("G_Health", 1);
    EnterLevel();
    Buy("supplies/bandage");
    Buy("supplies/armor_plate");
    // Health starts at 1 and the bandage adds 2.
    EXPECT_FLOAT_EQ(GameConnector::PlayerStats()->Health(), 3);
    EXPECT_FLOAT_EQ(GameConnector::PlayerStats()->Armor(), 1);

    const Ref<PlayerMoneyItem> bag = Item("supplies/coin_bag").As<PlayerMoneyItem>();
    bag->Appear();
    Buy("supplies/coin_bag");
    EXPECT_GE(bag->Money(), 50);
    EXPECT_EQ(Preferences::GetInt("kCoins"), bag->Money());
    RunFor(2);
}

TEST_F(InventoryTest, TheCatalogueTurnsLiveCopiesBackIntoTemplates)
{
    EnterLevel();
    const Ref<ItemsCollection> catalogue = Content::Load<ItemsCollection>("items/catalogue");
    const Ref<PlayerItem> knife = Inventory().CurrentWeaponInstance();
    // Neither the knife nor an empty reference has a template in the catalogue, and both are
    // dropped without a fault.
    EXPECT_THAT(catalogue->FromInstancedToTemplates({knife, nullptr}), testing::IsEmpty());
    Buy("weapons/sabre");
    EXPECT_THAT(catalogue->FromInstancedToTemplates({Inventory().CurrentWeaponInstance()}),
                ElementsAre(Item("weapons/sabre")));
}

}  // namespace
}  // namespace nightjar
