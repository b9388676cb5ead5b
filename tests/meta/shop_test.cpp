/*
 * Drives the shop's proposal screen in a running level and checks what a purchase does to coins,
 * inventory, preferences and reported events. The purchase tests enter a level, open an offer, let
 * the reels stop and call the reels' button handlers, running frames in between so that cards can
 * fly and the screen can close. Repeated and late presses are mixed in, since a sale must count
 * once. Other tests question the item givers directly, with many draws where chance decides, or
 * load faulty content and look for its error.
 */
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/flow/level_end_functions.h"
#include "levels/progression/level_manager.h"
#include "meta/items/consumable_items.h"
#include "meta/shop/proposal_manager.h"
#include "meta/shop/rolling_slot.h"
#include "meta/shop/shop_alternative_items_giver.h"
#include "meta/shop/shop_items_giver.h"
#include "meta/shop/shop_items_pool.h"
#include "meta_screens/proposal/ui_proposal_screen.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "player/perks/player_perk.h"
#include "publisher/local/publisher_answers.h"
#include "services/config/remote_config_initter.h"
#include "support/run_test.h"
#include "support/temporary_folder.h"
#include "ui/shell/ui_connector.h"

#include <fstream>
#include <map>

namespace nightjar {
namespace {

using enum ItemGeneralType;
using Rarity = PlayerItem::RarityType;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr std::array kOnboarding{"Sabre", "BurstGun", "Shotgun"};  // the run's first offer, reel by reel

/// A proposal in a level of the night shift, opened by hand and paid for through the reels' own handlers.
class ShopTest : public RunTest {
protected:
    ShopTest()
    {
        RemoteConfigInitter::floorPriceMode = 3;
        RemoteConfigInitter::shopPriceMode = 1;
    }
    // The modes are static and outlive a test, so they are put back for whichever test runs next.
    ~ShopTest() override
    {
        RemoteConfigInitter::floorPriceMode = 3;
        RemoteConfigInitter::shopPriceMode = 1;
    }

    static ProposalManager& Proposals() { return *ProposalManager::Instance(); }
    static UIProposalScreen& Screen() { return *UIConnector::GetProposalScreen(); }
    // The tests read this list as left, middle, right: index 1 is the reel found elsewhere under
    // the name Middle.
    static List<Ref<RollingSlot>> Reels() { return Scenes::FindAll<RollingSlot>(); }
    static int Coins() { return Preferences::GetInt("kCoins"); }

    /// Opens it and lets every reel stop.
    void Open(bool onboarding, bool isShop, int framesPerSecond = 90)
    {
        // The handlers below are added after the showing has begun, so they record what happens
        // from then on.
        Proposals().ShowScreen(onboarding, isShop, isShop ? "weapon_room1" : "start_proposal");
        Screen().EventClose.Add(this, [this] { ++closes; });
        Screen().EventItemAcquire.Add(this, [this](Ref<PlayerItem> item, bool) { acquired.push_back(item->ID()); });
        RunAt(framesPerSecond, 4);
    }

    /// Opens these three items, all sold the same way, with two decoys on each reel.
    void OpenWith(std::array<const char*, 3> paths, PurchaseModel model, bool onlyOneItem)
    {
        // Goes past the proposal manager, which would choose the items and prices itself, and
        // hands the screen a fixed offer.
        ShopItems offer(3);
        for (int i = 0; i < 3; ++i) {
            offer.SetItem(i, Item(paths[i]));
        }
        // The last argument ignores the reel number it is given, so all three reels spin past the
        // same two items.
        Screen().Appear(offer, List<PurchaseModel>({model, model, model}), onlyOneItem, "test",
                        [](int) { return List<Ref<PlayerItem>>({Item("supplies/medkit"), Item("perks/hack")}); });
        // As the proposal manager does.
        Screen().EventClose.Add(this, [this] {
            ++closes;
            Screen().Close();
        });
        Screen().EventItemAcquire.Add(this, [this](Ref<PlayerItem> item, bool) { acquired.push_back(item->ID()); });
        RunAt(90, 4);
    }

    void RunAt(int framesPerSecond, float seconds)
    {
        // Steps whole frames of equal length: 4 seconds make 120 frames at 30 a second and 360 at
        // 90.
        for (int frame = 0; frame < seconds * static_cast<float>(framesPerSecond); ++frame) {
            engine->Frame(1.0f / static_cast<float>(framesPerSecond));
        }
    }

    std::vector<std::string> Events() const
    {
        std::vector<std::string> names;
        // The cast lets this query stay const although GetGame is called on an object that may
        // change.
        for (const CallLog::Call& call : const_cast<ShopTest*>(this)->GetGame().GetPublishers().Log().Calls()) {
            // Counting the events of one service keeps an event that is also logged for another
            // from being counted twice.
            if (call.service == "A" && call.name == "Event") {
                names.push_back(call.arguments[0].get<std::string>());
            }
        }
        return names;
    }

    /// How every advert from now on ends.
    void AdvertsEnd(std::string_view result)
    {
        const std::filesystem::path file = folder.Path() / "answers.yaml";
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before Load reads it.
        std::ofstream(file) << "everyPlacement: {result: " << result << "}";
        GetGame().GetPublishers().Answers() = std::move(*PublisherAnswers::Load(file));
    }

    // These only grow: opening a second offer in the same test adds to them and resets nothing.
    int closes = 0;
    std::vector<std::string> acquired;
    TemporaryFolder folder;
};

TEST_F(ShopTest, EveryReelStopsOnItsOfferAt30And90FramesASecond)
{
    // A frame at 30 a second is three times as long as one at 90, so a stop that depended on the
    // size of the step would miss its item at one of the two rates.
    for (const int framesPerSecond : {30, 90}) {
        SCOPED_TRACE(framesPerSecond);
        EnterLevel();
        Open(true, false, framesPerSecond);
        const List<Ref<RollingSlot>> reels = Reels();
        ASSERT_EQ(reels.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(reels[i]->StateOfRoll(), RollingSlot::RollingState::Finished);
            EXPECT_EQ(reels[i]->ChosenCardItem()->ID(), kOnboarding[i]);
        }
        // The coin tests below count on the left reel of this same offer being sold for coins.
        EXPECT_EQ(reels[0]->ModelOfPurchse(), PurchaseModel::Money);
        EXPECT_EQ(reels[2]->ModelOfPurchse(), PurchaseModel::WatchAd);
    }
}

TEST_F(ShopTest, ACoinPurchaseCostsItsPriceOnceAndASecondTapBuysNothing)
{
    // The price is 150, so 400 would pay for it twice. A second charge would leave 100 and could
    // not be hidden by a lack of coins.
    Preferences::SetInt("kCoins", 400);
    EnterLevel();
    Open(true, false);
    RollingSlot& sabre = *Reels()[0];
    // Two different handlers are called in the same frame, and a third press follows while the
    // card is still on its way.
    sabre.OnMoneyButton();
    sabre.OnClick();
    RunFor(0.2f);
    sabre.OnMoneyButton();
    EXPECT_EQ(Coins(), 250);
    EXPECT_THAT(acquired, ElementsAre("Sabre"));

    // It is in his hands as soon as the card has flown to him, and the contract's first offer then closes.
    RunFor(0.3f);
    EXPECT_EQ(Inventory().CurrentWeapon()->ID(), "Sabre");
    EXPECT_TRUE(Inventory().CurrentWeaponInstance());
    // Pressed once more after the card has been handed over, when the sale must still count as
    // done.
    sabre.OnMoneyButton();
    RunFor(1);
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(std::ranges::count(Events(), "rewardedbuy_Sabre"), 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(LevelManager::GetProposal().n, 1);
}

TEST_F(ShopTest, TooFewCoinsBuyNothingAndTheReelSaysSo)
{
    // One coin less than the price of 150.
    Preferences::SetInt("kCoins", 149);
    EnterLevel();
    Open(true, false);
    Reels()[0]->OnMoneyButton();
    RunFor(0.5f);
    EXPECT_EQ(Coins(), 149);
    EXPECT_THAT(acquired, IsEmpty());
    // The event must be missing too, or the reports would show a sale that never took place.
    EXPECT_THAT(Events(), Not(Contains("rewardedbuy_Sabre")));
    EXPECT_EQ(Inventory().CurrentWeapon()->ID(), "Knife");
    // The notice is looked for among all texts in the scene, so the test does not depend on where
    // the reel puts it.
    const List<Ref<Text>> texts = Scenes::FindAll<Text>();
    EXPECT_TRUE(
        std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->GetText() == "NOT ENOUGH MONEY"; }));
}

TEST_F(ShopTest, AFreeReelKeepsItsButtonButSellsOnce)
{
    EnterLevel();
    RemoteConfigInitter::shopPriceMode = 0;  // the level has read the publisher's settings
    Open(false, true);
    RollingSlot& reel = *Reels()[1];
    // Kept now because the reel no longer has a chosen item once it has sold it.
    const std::string id = reel.ChosenCardItem()->ID();
    reel.OnClick();
    reel.OnClick();
    RunFor(1);
    reel.OnClick();
    RunFor(1);
    EXPECT_THAT(acquired, ElementsAre(id));
    // A free item is reported as buy_, while those paid for with coins or an advert are reported
    // as rewardedbuy_.
    EXPECT_EQ(std::ranges::count(Events(), "buy_" + id), 1);
    EXPECT_TRUE(Find("Middle/Free")->IsActive());
    EXPECT_FALSE(reel.ChosenCardItem());
    // Unlike the contract's first offer, a showing in the shop stays open after a sale.
    EXPECT_EQ(closes, 0);
}

TEST_F(ShopTest, AnAdvertReelSellsOnlyForAWatchedAdvertAndOnlyOnce)
{
    Preferences::SetInt("kCoins", 500);
    EnterLevel();
    // The wallet holds 500 coins throughout, so a reel that wrongly took coins would show in the
    // balance at the end.
    OpenWith({"supplies/bandage", "weapons/shotgun", "supplies/armor_plate"}, PurchaseModel::WatchAd, false);
    RollingSlot& reel = *Reels()[1];
    AdvertsEnd("Failed");
    reel.OnClick();
    RunFor(1);
    EXPECT_THAT(acquired, IsEmpty());
    EXPECT_EQ(Inventory().CurrentWeapon()->ID(), "Knife");

    // The same reel is tried again: a failed advert has to leave it ready to sell.
    AdvertsEnd("Success");
    reel.OnClick();
    reel.OnClick();
    RunFor(1);
    // This press comes after the sale and through the advert button's own handler, and must buy
    // nothing more.
    reel.OnAdButton();
    RunFor(1);
    EXPECT_THAT(acquired, ElementsAre("Shotgun"));
    EXPECT_EQ(std::ranges::count(Events(), "rewardedbuy_Shotgun"), 1);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Inventory().CurrentWeapon()->ID(), "Shotgun");
    // The weapon must also be in the saved inventory, not just in his hands.
    EXPECT_EQ(Preferences::GetText("G_Inv_SecondaryWeapon"), "Shotgun");
}

TEST_F(ShopTest, ClosingWhileCardsFlyHandsEachOverOnce)
{
    EnterLevel();
    PlayerStatsHandler& stats = *GameConnector::PlayerStats();
    // He is hurt by 3 so that the bandage's 2 fit in full. Healing twice would show as 3, where
    // the maximum stops it.
    stats.AddHealthArmor(-3, 0);
    const float health = stats.Health();
    OpenWith({"supplies/coin_bag", "supplies/bandage", "supplies/armor_plate"}, PurchaseModel::Free, false);
    const List<Ref<RollingSlot>> reels = Reels();
    reels[0]->OnClick();
    reels[1]->OnClick();
    // Continue is pressed in the same frame as the two taps, before either card can have arrived.
    Screen().OnCloseButton();
    RunFor(0.05f);
    // The amount is read back from the item after it has been handed over. The coins must equal it
    // exactly, which also means that the wallet starts empty.
    const int drawn = Item("supplies/coin_bag").As<PlayerMoneyItem>()->Money();
    EXPECT_EQ(Coins(), drawn);
    EXPECT_FLOAT_EQ(stats.Health(), health + 2);

    // Neither card arrives after this, and continue can act no more.
    Screen().OnCloseButton();
    // Long enough for a late card to land: in the coin purchase above the whole flight took half a
    // second at most.
    RunFor(2);
    EXPECT_EQ(Coins(), drawn);
    EXPECT_FLOAT_EQ(stats.Health(), health + 2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Find("UICanvasStaticLower/Proposal")->IsActive());
}

TEST_F(ShopTest, ContinueAndTheAutomaticCloseEndTheShowingOnce)
{
    EnterLevel();
    // The last argument limits the showing to one item, so taking one is enough to make it close
    // by itself.
    OpenWith({"weapons/sabre", "weapons/rifle", "weapons/shotgun"}, PurchaseModel::Free, true);
    Reels()[2]->OnClick();
    RunFor(0.4f);  // the card has arrived; the showing will close by itself in a moment
    // Now two closings are due, the player's and the automatic one, and together they may raise
    // the event once.
    Screen().OnCloseButton();
    RunFor(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Inventory().CurrentWeapon()->ID(), "Shotgun");
}

TEST_F(ShopTest, AnUnknownPriceModeFallsBackToTheUsualOne)
{
    EnterLevel();
    for (const auto& [isShop, models] :
         {std::pair(true, ProposalManager::allMoney), {false, ProposalManager::allMoneyAds}}) {
        // Both settings are out of range, one above and one below. A single error is expected per
        // call, so the call may look at no other setting than the one for its own kind of offer.
        RemoteConfigInitter::shopPriceMode = 7;
        RemoteConfigInitter::floorPriceMode = -1;
        // Empties what the previous pass left, since the check wants exactly one error.
        errors.clear();
        EXPECT_EQ(Proposals().GetPurchaseModel(isShop), models);
        EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("price mode")));
    }
    // The fallback belongs to GetPurchaseModel; GetPriceMod itself throws when it is asked for a
    // mode that does not exist.
    EXPECT_THROW(ProposalManager::GetPriceMod(4), Fault);
    EXPECT_EQ(ProposalManager::GetPriceMod(0), ProposalManager::allFree);
    EXPECT_EQ(ProposalManager::GetPriceMod(2), ProposalManager::allAds);
}

TEST_F(ShopTest, LaterOffersHealTheHurtAndOfferNoMorePerksThanSlotsLeft)
{
    struct Case {
        float missing;
        int perksHeld;  // hers, then the shop's
        bool upgradeable;
        // Compared as a whole list, so the order counts: left reel, middle reel, right reel.
        std::vector<ItemGeneralType> kinds;  // those that are certain
    };
    // The first health item heals 2: a tolerance of 1.6.
    for (const Case& test :
         {Case{4.5f, 0, true, {Health, Health, WeaponUpgrade}}, Case{2, 0, true, {Perk, Health, WeaponUpgrade}},
          Case{0, 10, true, {Armor, Armor, WeaponUpgrade}}}) {
        SCOPED_TRACE(test.missing);
        // The wipe comes before the position is saved and the level entered, so each case starts
        // without the perks and damage of the last one.
        Preferences::DeleteAll();
        playtest::SavePosition(1, 1);
        EnterLevel();
        // With a bought weapon in hand, all three cases expect WeaponUpgrade on the right.
        Buy("weapons/sabre");
        const List<Ref<PlayerPerk>> shopPerks = Content::Load<ShopItemsPool>("items/shop_pool")->GetAllPerks();
        for (int i = 0; i < test.perksHeld; ++i) {
            Inventory().TakeItem(shopPerks[i], false);
        }
        // With 4.5 missing, one heal of 2 would leave 2.5, still over the tolerance of 1.6, so two
        // Health are expected. With 2 missing, one heal covers it and a Perk takes the other reel.
        // With nothing missing and ten perks held, Armor fills both.
        GameConnector::PlayerStats()->AddHealthArmor(-test.missing, 0);
        EXPECT_EQ(Proposals().GetItemTypes(1.6f, 0), List<ItemGeneralType>(test.kinds));
    }

    // With one slot free and five perks left, a reel may offer one perk, never two.
    Preferences::DeleteAll();
    playtest::SavePosition(1, 1);
    EnterLevel();
    // Four hero perks here and five from the shop below make nine held, which leaves the single
    // free slot.
    for (const char* perk : {"heroes/wren/speed", "heroes/wren/health", "heroes/wren/money", "heroes/wren/armor"}) {
        Inventory().TakeItem(Content::Load<PlayerItem>(perk), false);
    }
    const List<Ref<PlayerPerk>> shopPerks = Content::Load<ShopItemsPool>("items/shop_pool")->GetAllPerks();
    for (int i = 0; i < 5; ++i) {
        Inventory().TakeItem(shopPerks[i], false);
    }
    std::map<int, int> offersByPerks;
    // The kinds are drawn by chance, so one draw would prove little.
    for (int draw = 0; draw < 200; ++draw) {
        const List<ItemGeneralType> kinds = Proposals().GetItemTypes(1.6f, 0);
        ++offersByPerks[static_cast<int>(std::ranges::count(kinds, Perk))];
    }
    EXPECT_EQ(offersByPerks[2], 0);
    // All 200 draws must have exactly one perk, which rules out offers without any as well as
    // offers with two.
    EXPECT_EQ(offersByPerks[1], 200);
}

TEST_F(ShopTest, AWeaponOfARarityThatIsGoneGivesWayToALowerOneFirst)
{
    EnterLevel();
    const auto ids = [](const List<Ref<PlayerItem>>& items) {
        std::vector<std::string> found;
        std::ranges::transform(items, std::back_inserter(found), &PlayerItem::ID);
        return found;
    };
    // The checks below refer to these by index: 0 sabre, 1 shotgun, 2 burst gun, 3 rifle.
    const List<Ref<PlayerItem>> weapons(
        {Item("weapons/sabre"), Item("weapons/shotgun"), Item("weapons/burst_gun"), Item("weapons/rifle")});
    const auto candidates = [&](List<Ref<PlayerItem>> exclude, Rarity target) {
        return ids(ShopItemsGiver::GetItemsForTargetRarityOrWorse(weapons, exclude, target));
    };
    EXPECT_THAT(candidates({}, Rarity::Epic), ElementsAre("Shotgun", "BurstGun"));
    // With the rifle excluded no Legendary is left, and the search steps down to Epic.
    EXPECT_THAT(candidates({weapons[3]}, Rarity::Legendary), ElementsAre("Shotgun", "BurstGun"));
    // Both Epic weapons are out. The sabre is chosen although the rifle is still there, because
    // lower rarities are tried before higher ones.
    EXPECT_THAT(candidates({weapons[1], weapons[2]}, Rarity::Epic), ElementsAre("Sabre"));
    // Nothing at Green or below is left, so the search turns upward and stops at the nearest
    // rarity, Epic, without reaching the rifle.
    EXPECT_THAT(candidates({weapons[0]}, Rarity::Green), ElementsAre("Shotgun", "BurstGun"));
    // When everything is excluded the answer is an empty list and not a failure.
    EXPECT_THAT(candidates(weapons, Rarity::Normal), IsEmpty());
}

TEST_F(ShopTest, AContractsFirstOfferGivesTheHeroHisOwnOnTheRightOnlyWhenHeHasOne)
{
    EnterLevel();
    const ShopItemsPool& pool = *Content::Load<ShopItemsPool>("items/shop_pool");
    std::map<int, std::set<Rarity>> rightByCount;
    // The sets are compared for equality below, so the draws must be many enough for each possible
    // rarity to turn up at least once.
    for (int draw = 0; draw < 300; ++draw) {
        for (const int heroWeapons : {0, 1, 2}) {
            const List<Rarity> rarities = pool.GetRaritiesFirstFloor(heroWeapons);
            rightByCount[heroWeapons].insert(rarities[2]);
            EXPECT_NE(rarities[0], Rarity::Legendary);
        }
    }
    // Green on the right depends on how many weapons the hero brings: with none it never comes,
    // with one it is one of three outcomes, and with two it is certain.
    EXPECT_EQ(rightByCount[0], (std::set{Rarity::Epic, Rarity::Legendary}));
    EXPECT_EQ(rightByCount[1], (std::set{Rarity::Green, Rarity::Epic, Rarity::Legendary}));
    EXPECT_EQ(rightByCount[2], (std::set{Rarity::Green}));
}

TEST_F(ShopTest, DecoyWeaponsAndPerksNeverRepeatAndTheMiddleReelLaterShowsNone)
{
    for (const int proposalsMade : {0, 1}) {
        SCOPED_TRACE(proposalsMade);
        for (int draw = 0; draw < 20; ++draw) {
            // Written before the level is entered, and again for each draw, so that all twenty
            // start from the same number of proposals.
            Preferences::SetInt("G_ProposalN", proposalsMade);
            EnterLevel();
            ShopAlternativeItemsGiver& decoys = *Scenes::Find<ShopAlternativeItemsGiver>();
            // The givers are prepared once for the whole offer and then asked reel by reel. The
            // offer has three places with no item set in them.
            decoys.PrepareForPossibleItemsForSlot(ShopItems(3));
            // Shared by the three reels of one draw but new for the next, so a repeat counts
            // within one showing and not between showings.
            std::vector<std::string> seen;
            for (int reel = 0; reel < 3; ++reel) {
                for (const Ref<PlayerItem>& item : decoys.GetPossibleItemsForSlot(reel, 2)) {
                    const auto kind = GeneralTypeOf(*item);
                    // Supplies such as health or armor may come up more than once, so they are not
                    // recorded.
                    if (kind == Weapon || kind == Perk) {
                        EXPECT_THAT(seen, Not(Contains(item->ID())));
                        seen.push_back(item->ID());
                    }
                    // After one proposal the middle reel, index 1, must have no weapon among its
                    // decoys; before that it may.
                    EXPECT_FALSE(proposalsMade == 1 && reel == 1 && kind == Weapon);
                }
            }
        }
    }
}

TEST_F(ShopTest, TheReportListsTheOfferAndWhatWasTakenInOrderOfName)
{
    EnterLevel();
    OpenWith({"weapons/shotgun", "supplies/bandage", "supplies/armor_plate"}, PurchaseModel::Free, false);
    // The bandage is taken before the armor plate, yet the report puts ArmorPlate first, as it
    // sorts what was taken by name. The third place, with nothing taken, reads None.
    Reels()[1]->OnClick();
    Reels()[2]->OnClick();
    RunFor(0.5f);
    Screen().OnCloseButton();
    RunFor(1);
    const auto& calls = GetGame().GetPublishers().Log().Calls();
    const auto report = std::ranges::find_if(
        calls, [](const CallLog::Call& call) { return call.name == "Event" && call.arguments[0] == "shop_closed"; });
    // Ends the test before the iterator is used, should no report have been sent.
    ASSERT_NE(report, calls.end());
    // The whole text is compared, so the spelling and order of the keys are part of what is fixed
    // here.
    EXPECT_EQ(report->arguments[1],
              R"({"offered":"Shotgun+Bandage+ArmorPlate","choosen_1":"ArmorPlate","choosen_2":"Bandage",)"
              R"("choosen_3":"None","get_type":"free_ads_ads"})");
    // The name that was passed to Appear as the place of the offer comes back with the report.
    EXPECT_EQ(report->arguments[2], "test");
}

TEST_F(ShopTest, AWeaponRoomOpensItsOfferOnceAndIsWonWhenItCloses)
{
    playtest::SavePosition(1, 3);
    playtest::EnterLevel("levels/night_shift/weapon_room");
    // Nothing is opened by hand here: within these seconds the room has to bring up its own offer.
    RunFor(8);
    ASSERT_TRUE(Find("UICanvasStaticLower/Proposal")->IsActive());
    Screen().OnCloseButton();
    RunFor(5);
    // The next level is loading or loaded by now, so the manager must be there before its number
    // is asked for.
    ASSERT_TRUE(Scenes::Find<LevelManager>());
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelNumber(), 4);
    const auto& calls = GetGame().GetPublishers().Log().Calls();
    EXPECT_TRUE(std::ranges::any_of(calls, [](const CallLog::Call& call) {
        return call.name == "Event" && call.arguments[0] == "shop_closed" && call.arguments[2] == "weapon_room0";
    }));
    // The offer is remembered under level 3, where it was made, while the current level has
    // already moved on to 4.
    EXPECT_EQ(Preferences::GetInt("G_ProposalLvl"), 3);
    EXPECT_EQ(Preferences::GetInt("G_Current_Level"), 4);

    // Come back to it, and it is won at once: the next level loads in the next frame, without the iris.
    const auto reports = std::ranges::count(Events(), "shop_closed");
    // The preferences are not cleared in between, so what the first visit saved is still there
    // when the room is entered again.
    playtest::SavePosition(1, 3);
    playtest::EnterLevel("levels/night_shift/weapon_room");
    // Three frames leave no time for an offer, its closing and a fade, so level 4 can be reached
    // only by the short way.
    RunFrames(3);
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelNumber(), 4);
    EXPECT_EQ(std::ranges::count(Events(), "shop_closed"), reports);
}

TEST_F(ShopTest, ContentThatWouldStallOrMisleadAReelIsRefused)
{
    struct Case {
        const char* yaml;
        const char* error;
    };
    // Each entry pairs a piece of content that breaks a rule with a part of the error text it must
    // raise.
    for (const Case& test : {
             Case{R"(
                 class: ShopItemsPool
                 shopWeapons: [items/weapons/sabre, items/weapons/shotgun, items/weapons/rifle]
                 shopPerks: [items/perks/hack, items/perks/silence, items/perks/vampirism]
                 shopHealthItems: [items/supplies/bandage]
                 armorItem: items/supplies/armor_plate
                 moneyItem: items/supplies/coin_bag
                 onboardingWeapons: [items/weapons/sabre, items/weapons/shotgun, items/weapons/rifle])",
                  "at least two health items"},
             Case{R"(
                 class: ShopItemsPool
                 shopWeapons: [items/weapons/sabre, items/weapons/shotgun, items/weapons/rifle]
                 shopPerks: [items/perks/hack, items/perks/silence, items/perks/vampirism]
                 shopHealthItems: [items/supplies/bandage, items/supplies/medkit]
                 armorItem: items/supplies/armor_plate
                 moneyItem: items/supplies/coin_bag
                 onboardingWeapons: [items/weapons/sabre, items/weapons/shotgun, items/weapons/rifle])",
                  "different ones spinning past"},
             Case{"{extends: screens/proposal/roulette, components: {ShopRoulette: {rollSpeed: 6}}}",
                  "rollSpeed must be above 0 and at most 5"},
             Case{"{extends: screens/proposal/roulette, components: {ShopRoulette: {slots: [./Reels/Left, "
                  "./Reels/Left, ./Reels/Right]}}}",
                  "exactly 3 different reels"},
             Case{"{extends: screens/proposal/reel, children: {Coins: {components: {UIButton: {onClick: {on: ..,"
                  " call: RollingSlot.OnClick}}}}}}",
                  "coin button must call this reel's OnMoneyButton"},
             Case{"{extends: screens/proposal/reel, children: {Window: {components: {Mask: remove}}}}",
                  "inside a Mask"},
         }) {
        SCOPED_TRACE(test.error);
        // Static and counted up, so no two cases share an id: the first is test/shop_part1, the
        // next test/shop_part2.
        static int made = 0;
        const std::string id = "test/shop_part" + std::to_string(++made);
        AddFile(id, test.yaml);
        // The text itself tells the two sorts apart: parts of the screen begin with extends, while
        // the item pools name their class.
        if (std::string_view(test.yaml).starts_with("{extends")) {
            Content::Load<Object>(id);
        } else {
            Content::Load<ShopItemsPool>(id);
        }
        // Other errors may come along with the one that is looked for. The first pool, for
        // instance, has the same short lists of weapons and perks as the second.
        EXPECT_THAT(TakeContentErrors(), Contains(testing::HasSubstr(test.error)));
    }
}

TEST_F(ShopTest, ContinueComesAfterItsDelayAndTheAdvertCoinsPayTwiceAtMost)
{
    // A weapon room with nothing bought: continue comes up 1.5 s after its delay of 2 s.
    EnterLevel();
    ShopItems offer(3);
    for (int i = 0; i < 3; ++i) {
        offer.SetItem(i, Item(std::array{"supplies/bandage", "weapons/shotgun", "supplies/armor_plate"}[i]));
    }
    Screen().Appear(offer, ProposalManager::allFree, false, "test",
                    [](int) { return List<Ref<PlayerItem>>({Item("supplies/medkit"), Item("perks/hack")}); });
    const float scale = Time::Scale();  // the screen keeps the game's time
    // Dividing by the scale turns game seconds into the time to run: at a scale of 0.5, 3.4
    // seconds would take 6.8. The button is due at 2 + 1.5 = 3.5, so the checks at 3.4 and 3.6 lie
    // on either side of it.
    RunFor(3.4f / scale);
    EXPECT_FALSE(Find("Proposal/Continue")->IsActive());
    RunFor(0.2f / scale);
    EXPECT_TRUE(Find("Proposal/Continue")->IsActive());

    // Starting from zero makes the balance equal to the sum of what the adverts have paid.
    Preferences::SetInt("kCoins", 0);
    // Called directly, as if an advert had just been watched to its end.
    Screen().MoreMoneyRewardWatched();
    RunFor(3);
    EXPECT_EQ(Coins(), RemoteConfigInitter::moneyInShop);
    EXPECT_TRUE(Find("Proposal/MoreCoins")->IsActive());
    Screen().MoreMoneyRewardWatched();
    RunFor(3);
    EXPECT_EQ(Coins(), 2 * RemoteConfigInitter::moneyInShop);
    // The button stays after the first payment and goes after the second, which is what limits the
    // player to two.
    EXPECT_FALSE(Find("Proposal/MoreCoins")->IsActive());
}

TEST_F(ShopTest, BuyingForCoinsGreysTheOtherCoinButtonsThatTheRestNoLongerCovers)
{
    Preferences::SetInt("kCoins", 450);
    EnterLevel();
    OpenWith({"weapons/sabre", "weapons/shotgun", "weapons/burst_gun"}, PurchaseModel::Money, false);
    // The name of the button's sprite shows its state: ButtonCoins while the coins suffice,
    // ButtonQuiet when they do not.
    const auto background = [](std::string_view reel) {
        return Find(std::string(reel) + "/Coins/Body")->GetObject().Get<Image>()->GetSprite()->Name();
    };
    EXPECT_EQ(background("Right"), "ButtonCoins");
    // The shotgun costs 300 of the 450 coins. The 150 left are exactly the sabre's price and still
    // cover it, so the left button stays lit, while the burst gun on the right costs more.
    Reels()[1]->OnMoneyButton();
    RunFor(0.1f);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(background("Left"), "ButtonCoins");
    EXPECT_EQ(background("Right"), "ButtonQuiet");
}

}  // namespace
}  // namespace nightjar
