/*
 * Follows two heroes through stars, purchases, changes of hero and random rewards. The fixture
 * writes its own hero, items, prices, catalogue, shop pool and roster as content files, then loads
 * both heroes from them. Tests set stars and stored weapons straight in the preferences, drive
 * HeroManager as the menu would, and read the result from the hero, the inventory or the
 * preferences. Preferences that decide the starting hero are set before EnterLevel.
 */
#include "meta/heroes/hero_collections.h"
#include "meta/heroes/hero_manager.h"
#include "meta/heroes/hero_weapon_unlocker.h"
#include "meta/rewards/hero_rewards.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "support/run_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Wren, and Ash, who is locked and has a perk and two weapons of his own.
class HeroesTest : public RunTest {
protected:
    // The files refer to one another by path, so all of them are added before the first Load at
    // the end of the constructor.
    HeroesTest()
    {
        // Eleven health entries cover 0 to 10 stars. The abilities are written out of order on
        // purpose of lookup by star number: star 1 holds First, star 2 the perk given without
        // buying, and star 3 Second.
        AddFile("test/ash", R"(
            class: HeroSO
            heroID: outfit_ash_grey
            locHeroName: hero_wren
            rarity: Rare
            healthByUpgrades: [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110]
            abilitiesByStar:
              3: {item: test/second, heroMenuWidgetIcon: kit/icons/Star, locHeroMenuDescription: ability_speed}
              1: {item: test/first, heroMenuWidgetIcon: kit/icons/Star, locHeroMenuDescription: ability_speed}
              2: {item: test/perk, autoGiven: true, heroMenuWidgetIcon: kit/icons/Star, locHeroMenuDescription: ability_speed}
            skin: {skin: {class: MeshMatSkinChange, bodyMesh: figures/bodies/guard}, defaultWeapon: items/weapons/knife}
            masterSkin: {skin: {class: MeshMatSkinChange, bodyMesh: figures/bodies/body}, defaultWeapon: items/weapons/knife}
            iconSprite: kit/icons/Star
            skinSprite: kit/icons/Person
            masterSkinSprite: kit/icons/Trophy)");
        // heroSpecific ties the item to Ash. It is what separates his own things, put by when
        // another hero is chosen, from shop items that stay.
        AddFile("test/first", "{extends: items/weapons/sabre, components: {PlayerWeapon: {id: First, heroSpecific: "
                              "test/ash, rarity: Legendary}}}");
        AddFile("test/second",
                "{extends: items/weapons/rifle, components: {PlayerWeapon: {id: Second, heroSpecific: test/ash}}}");
        AddFile("test/perk",
                "{extends: items/perks/silence, components: {SilencePerk: {id: Own, heroSpecific: test/ash}}}");
        // Edge is paired with Second in the catalogue below, so it must leave and return together
        // with that weapon.
        AddFile("test/edge",
                "{extends: items/weapons/upgrades/wall_scope, components: {PlayerWeaponUpgrade: {id: Edge}}}");
        AddFile("test/spin",
                "{extends: items/weapons/upgrades/whirlwind, components: {PlayerWeaponUpgrade: {id: Spin}}}");
        // The shop's items stay in the catalogue, which must know all that the shop offers.
        AddFile("test/prices", R"(
            extends: economy/item_prices
            defaultCostData: {WeaponsCostData: {data: [{id: First}, {id: Second}, {id: Sabre}, {id: DualPistols}, {id: ThrowingKnife},
                                                       {id: Shotgun}, {id: BurstGun}, {id: Rifle}]},
                              UpgradesCostData: {data: [{id: Spin}, {id: Edge}, {id: Whirlwind}, {id: HairTriggers}, {id: KnifeFan},
                                                        {id: TrickThrow}, {id: Buckshot}, {id: Ricochet}, {id: WallScope}]}})");
        // Each weapon is listed with the upgrades that fit it. Own perks of both heroes are listed
        // as well, next to the shop's perks, so that their ids can be found.
        AddFile("items/catalogue", R"(
            class: ItemsCollection
            itemsCostDataSO: test/prices
            weapons:
              - {weapon: test/first, upgrades: [test/spin]}
              - {weapon: test/second, upgrades: [test/edge]}
              - {weapon: items/weapons/sabre, upgrades: [items/weapons/upgrades/whirlwind]}
              - {weapon: items/weapons/dual_pistols, upgrades: [items/weapons/upgrades/hair_triggers]}
              - {weapon: items/weapons/throwing_knife, upgrades: [items/weapons/upgrades/knife_fan, items/weapons/upgrades/trick_throw]}
              - {weapon: items/weapons/shotgun, upgrades: [items/weapons/upgrades/buckshot]}
              - {weapon: items/weapons/burst_gun, upgrades: [items/weapons/upgrades/ricochet]}
              - {weapon: items/weapons/rifle, upgrades: [items/weapons/upgrades/wall_scope]}
            perks: [items/perks/speed_up, items/perks/additional_money, items/perks/extra_health, items/perks/hack,
                    items/perks/silence, items/perks/hide_bodies, items/perks/full_armor, items/perks/health_regen,
                    items/perks/extra_armor, items/perks/vampirism, items/perks/jammer, items/perks/extra_life,
                    items/perks/stealth, items/perks/disguise, items/perks/reflection, test/perk, heroes/wren/speed,
                    heroes/wren/health, heroes/wren/money, heroes/wren/armor]
            otherItems: [items/supplies/bandage, items/supplies/medkit, items/supplies/armor_plate, items/supplies/coin_bag])");
        // The shop offers only what this catalogue holds.
        AddFile("items/shop_pool", R"(
            class: ShopItemsPool
            shopWeapons: [items/weapons/sabre, items/weapons/dual_pistols, items/weapons/throwing_knife,
                          items/weapons/shotgun, items/weapons/burst_gun, items/weapons/rifle]
            shopPerks: [items/perks/speed_up, items/perks/additional_money, items/perks/extra_health, items/perks/hack,
                        items/perks/silence, items/perks/hide_bodies, items/perks/full_armor, items/perks/health_regen,
                        items/perks/extra_armor, items/perks/vampirism, items/perks/jammer, items/perks/extra_life,
                        items/perks/stealth, items/perks/disguise, items/perks/reflection]
            shopHealthItems: [items/supplies/bandage, items/supplies/medkit]
            armorItem: items/supplies/armor_plate
            moneyItem: items/supplies/coin_bag
            onboardingWeapons: [items/weapons/sabre, items/weapons/burst_gun, items/weapons/shotgun])");
        // Wren stands first in the roster, Ash second.
        AddFile("heroes/roster", "{class: HeroContainer, heroes: [heroes/wren/hero, test/ash]}");
        wren = Content::Load<HeroSO>("heroes/wren/hero");
        ash = Content::Load<HeroSO>("test/ash");
    }

    // Goes through the same three steps as a visit to the menu: open, select, close. Tests look at
    // the inventory after the close, when the change of hero is complete.
    static void ChooseInMenu(Ref<HeroSO> hero)
    {
        HeroManager::Instance()->ShowScreen();
        HeroManager::Instance()->HeroMenu_EventSelected(hero);
        HeroManager::Instance()->HeroMenu_EventClosed(false);
    }

    Ref<HeroSO> wren;
    Ref<HeroSO> ash;
};

TEST_F(HeroesTest, StarsDecidePageLookAndHealth)
{
    struct Case {
        int stars;
        bool page2;
        int filled;
        const char* skinName;
    };
    // Five stars fill a page. At 5 the second page opens with none filled, while at 10 it stays on
    // the second page with all 5 filled instead of turning over again.
    for (const auto& [stars, page2, filled, skinName] : {Case{0, false, 0, "normal_ash_grey"},
                                                         {4, false, 4, "normal_ash_grey"},
                                                         {5, true, 0, "normal_ash_grey"},
                                                         {9, true, 4, "normal_ash_grey"},
                                                         {10, true, 5, "master_ash_grey"}}) {
        SCOPED_TRACE(stars);
        Preferences::SetInt("outfit_ash_grey_stars", stars);
        EXPECT_EQ(ash->GetStarsRemainder().page2, page2);
        EXPECT_EQ(ash->GetStarsRemainder().starsRemainder, filled);
        EXPECT_EQ(ash->SkinName(), skinName);
        // Compares addresses, so this asks whether the very master skin is in use, which happens
        // at 10 stars and not at 9.
        EXPECT_EQ(&ash->CurrentSkin() == &ash->MasterSkin(), stars == 10);
        // Health is a tenth of the authored entry: 4 stars pick the fifth entry, 50, and give 5.
        EXPECT_FLOAT_EQ(ash->GetHealth(), static_cast<float>(stars + 1));
    }
}

TEST_F(HeroesTest, EachHeroNeedsPortraitsOfHisOwnAndTextsWithRoomForTheValue)
{
    // The English text has a place for the value and the Chinese one has none. One language
    // without it is enough for a complaint.
    AddFile("messages/test", R"(
        class: GameMessages
        game_messages: [{code: test_no_value, text_en: "Runs {0}% faster", text_zh: 移动速度提高}])");
    // Inherits from Ash and breaks two portrait rules at once: the normal and master portraits are
    // the same, and both show the mesh of Wren's body.
    AddFile("test/copycat", R"(
        extends: test/ash
        heroID: outfit_copycat
        abilitiesByStar: {1: {item: test/first, heroMenuWidgetIcon: kit/icons/Star, locHeroMenuDescription: test_no_value}}
        skinSprite: {extends: heroes/portrait, mesh: figures/bodies/wren}
        masterSkinSprite: {extends: heroes/portrait, mesh: figures/bodies/wren})");
    AddFile("test/roster", "{class: HeroContainer, heroes: [heroes/wren/hero, test/copycat]}");
    Content::Load<HeroContainer>("test/roster");
    // Loading the roster is what sets off these checks. Further complaints are tolerated, since
    // the match asks for a superset.
    EXPECT_THAT(TakeContentErrors(),
                testing::IsSupersetOf({HasSubstr("star 1 needs a {0} in every language"),
                                       HasSubstr("outfit_copycat needs a portrait of his own as a master"),
                                       HasSubstr("outfit_copycat and outfit_wren share a portrait")}));
}

TEST_F(HeroesTest, OnlyFourCodesNameAStoredWeapon)
{
    // Three stars reach both weapons, so an empty answer below comes from the code and not from a
    // star still to be earned.
    Preferences::SetInt("outfit_ash_grey_stars", 3);
    // The units 1 and 2 name the weapons in the order of their stars, and ten times the unit names
    // the same weapon. A 20 is what gets stored when Second is put by with its upgrade. Zero,
    // negative and other values name nothing.
    const std::pair<int, std::string> kCodes[] = {{0, ""}, {1, "First"}, {10, "First"}, {2, "Second"}, {20, "Second"},
                                                  {3, ""}, {30, ""},     {100, ""},     {-1, ""}};
    for (const auto& [code, id] : kCodes) {
        Preferences::SetInt("G_WeaponUnlocked_outfit_ash_grey", code);
        EXPECT_EQ(ash->GetStoredItem() ? ash->GetStoredItem()->ID() : "", id) << code;
    }
}

TEST_F(HeroesTest, AStarIsPaidAtItsOwnPriceAndItsWeaponIsOfferedFreeOnce)
{
    Preferences::SetText("G_SelectedOutfit", "outfit_ash_grey");
    Preferences::SetInt("kTokens", 10);
    EnterLevel();
    HeroManager& manager = *HeroManager::Instance();
    HeroWeaponUnlocker& unlocker = *Scenes::Find<HeroWeaponUnlocker>();
    // Wren is marked because a star is within reach of ten tokens. Ash is selected but still
    // locked, and a locked hero is not marked.
    EXPECT_TRUE(manager.IsHeroNotified(wren));
    EXPECT_FALSE(manager.IsHeroNotified(ash));

    ash->Unlock();
    manager.ShowScreen();
    // Raises the menu's own event, so the payment runs through the manager's handler. The first
    // star costs Ash 5 of the 10 tokens.
    manager.HeroMenu()->EventUpgrading.Raise(ash);
    EXPECT_EQ(Preferences::GetInt("kTokens"), 5);
    EXPECT_EQ(Preferences::GetInt("outfit_ash_grey_stars"), 1);
    manager.RefreshNotifications();
    EXPECT_FALSE(manager.IsHeroNotified(ash));

    // The new weapon has not yet been offered free, so clearing at this point must not forget it.
    unlocker.ClearStoredWeapon();
    EXPECT_EQ(Preferences::GetText("LastWeaponUnlocked"), "First");
    using enum PurchaseModel;
    // The last of the three offers, the one for watching an ad, becomes free. The two money offers
    // keep their place and model.
    EXPECT_THAT(unlocker.MakeLastHeroWeaponFree({Money, Money, WatchAd}), ElementsAre(Money, Money, Free));
    unlocker.ClearStoredWeapon();

    // The second star brings no weapon, and the first one's is not offered again.
    manager.HeroMenu()->EventUpgrading.Raise(ash);
    EXPECT_FALSE(unlocker.HasHeroWeapon());
    manager.HeroMenu_EventClosed(false);
}

TEST_F(HeroesTest, AChangeOfHeroKeepsTheShopsItemsAndPutsHisOwnByUntilHeReturnsOrALevelFails)
{
    Preferences::SetText("G_SelectedOutfit", "outfit_ash_grey");
    Preferences::SetInt("outfit_ash_grey_stars", 3);
    EnterLevel();
    // A weapon, its upgrade and a perk of Ash's own, and one shop perk to tell them apart. The
    // weapon goes first because an upgrade needs a weapon it fits.
    for (const char* item : {"test/second", "test/edge", "test/perk", "items/perks/speed_up"}) {
        Inventory().TakeItem(Content::Load<PlayerItem>(item), true);
    }

    ChooseInMenu(wren);
    // Wren gets the knife in place of Second, and the shop's SpeedUp moves over to him.
    EXPECT_THAT(Carried(), ElementsAre("Knife", "SpeedUp"));
    // Second is the weapon of unit 2, stored as 20 because Edge was on it.
    EXPECT_EQ(Preferences::GetInt("G_WeaponUnlocked_outfit_ash_grey"), 20);

    ChooseInMenu(ash);
    // The stored code brings back both Second and Edge. SpeedUp has stayed in the inventory
    // throughout, so it comes before the returned perk.
    EXPECT_THAT(Carried(), ElementsAre("Second", "SpeedUp", "Own", "Edge"));
    EXPECT_TRUE(Inventory().CurrentWeaponInstance());
    // The code is removed once the weapon is handed back; left in place, it could hand out the
    // weapon a second time.
    EXPECT_FALSE(Preferences::Has("G_WeaponUnlocked_outfit_ash_grey"));

    // Puts the weapon by once more, so that there is a code for the failed level to wipe.
    ChooseInMenu(wren);
    Flow().EventLevelFailed.Raise(false);
    EXPECT_FALSE(Preferences::Has("G_WeaponUnlocked_outfit_ash_grey"));
}

TEST_F(HeroesTest, AHeroLooksInOnHisMenuBeforeAContractAndStillCarriesEachOfHisOwnPerksOnce)
{
    Preferences::SetText("G_SelectedOutfit", "outfit_ash_grey");
    // The perk given by itself belongs to star 2, so three stars are enough for it. His weapons
    // are not given that way, which leaves the knife in hand.
    Preferences::SetInt("outfit_ash_grey_stars", 3);
    playtest::SavePosition(1, 0);
    EnterLevel();
    ChooseInMenu(ash);
    StartPlay();
    // Choosing the hero already selected and then starting play are two occasions to hand out the
    // perk. The exact list fails if Own appears twice.
    EXPECT_THAT(Carried(), ElementsAre("Knife", "Own"));
}

TEST_F(HeroesTest, ARandomRewardPassesOverUnlockedHeroesAndCountsThemAsShown)
{
    // The seed name becomes the tail of the preference that keeps the place in the cycle, here
    // G_HeroShowedPrizes.
    AddFile("test/cycle",
            "{class: HeroCyclicCollection, heroCollection: {seedName: Prizes, data: [heroes/wren/hero, test/ash]}}");
    RandomHeroReward reward;
    // A reward asked for before SetHeroes has nothing to draw from and throws.
    EXPECT_THROW(reward.GetReward(), Fault);
    reward.SetHeroes(Content::Load<HeroCyclicCollection>("test/cycle"));
    EXPECT_EQ(std::get<HeroData>(reward.GetReward()).heroSO, ash);
    // The 1 stands for Wren, who was passed over as already unlocked. Without that count the cycle
    // would stop at him again.
    EXPECT_EQ(Preferences::GetInt("G_HeroShowedPrizes"), 1);
    EXPECT_FALSE(reward.ShouldBeGiven(0));

    ash->Unlock();
    // With both heroes unlocked there is nobody left to give, and the reward holds an empty hero
    // instead of throwing.
    EXPECT_FALSE(std::get<HeroData>(reward.GetReward()).heroSO);
}

}  // namespace
}  // namespace nightjar
