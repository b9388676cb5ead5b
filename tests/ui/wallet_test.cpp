/*
 * Tests the currency counters and the coins that fly to them. The stored balance and the number on
 * the screen are two separate things here: a payment reaches the preferences at once, and the
 * counter catches up later by counting or as coins land. The tests pay in various ways, wait, and
 * compare both. Most share a fixture with a wallet and a path adder tied to its coin counter,
 * while two load a canvas of their own.
 */
#include "engine/prefs/preferences.h"
#include "meta/customize/customize_widgets.h"
#include "ui/canvas_test.h"
#include "ui/wallet/path_currency_adders.h"
#include "ui/wallet/ui_currency_adder2d.h"
#include "ui/wallet/ui_currency_node.h"
#include "ui/wallet/ui_currency_node2.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

class WalletTest : public CanvasTest {
protected:
    WalletTest()
    {
        // Stored before the canvas is loaded, so the counter starts out from 100.
        Preferences::SetInt("kCoins", 100);
        LoadCanvas(R"(
        Wallet: {use: interface/wallet/wallet}
        PathAdder: {components: {UICurrencyAdder2: {flyingObj: interface/wallet/coin, currencyNode: ../Wallet/Coins}}})");
        coins = Find<UICurrencyNode2>("Coins");
        tokens = Find<UICurrencyNode2>("Tokens");
        adder = Find<UICurrencyAdder2D>("CoinAdder");
        pathAdder = Find<UICurrencyAdder2>("PathAdder");
    }

    static std::string Shown() { return TextOf("Coins/Panel/Label"); }
    // Flying coins are children of their adder, so counting the images below it counts the coins
    // in flight.
    static int InTheAir(std::string_view owner) { return Find(owner)->GetAllInChildren<Image>().Count(); }

    Ref<UICurrencyNode2> coins;
    Ref<UICurrencyNode2> tokens;
    Ref<UICurrencyAdder2D> adder;
    Ref<UICurrencyAdder2> pathAdder;
};

TEST_F(WalletTest, EveryChangeIsAnnouncedBeforeItIsStoredAndOnlyCoinsAreReported)
{
    std::vector<std::string> announced;
    for (const Ref<UICurrencyNode2>& node : {coins, tokens}) {
        node->EventCurrencyChanged.Add(this,
                                       [&](int change, int before, const std::string& place, const std::string& key) {
                                           // The handler runs before the new balance is written,
                                           // so the key still holds the amount it was told as the
                                           // old one.
                                           EXPECT_EQ(Preferences::GetInt(key), before);
                                           announced.push_back(fmt::format("{} {} {} {}", key, before, change, place));
                                       });
    }
    coins->AddCurrencyReal(50, "contract_reward");
    coins->SpendCurrency(30, "shop_roulette");
    coins->AddCurrencyInstant(5);
    coins->AddCurrency(7, 10, 1);
    tokens->AddCurrencyReal(20, "more_tokens");
    tokens->SpendCurrency(25, "hero_menu_skin_unlock");
    // From here on no change is announced. The income of 8 is still reported to the service, but
    // the spending of 1 is not.
    coins->sendAnalytics = false;
    coins->AddCurrencyReal(8, "quiet");
    coins->SpendCurrency(1, "quiet");

    EXPECT_THAT(announced, ElementsAre("kCoins 100 50 contract_reward", "kCoins 150 -30 shop_roulette",
                                       "kCoins 120 5 unknown", "kCoins 125 7 unknown", "kTokens 0 20 more_tokens",
                                       "kTokens 20 -25 hero_menu_skin_unlock"));
    EXPECT_THAT(Calls("Soft"), ElementsAre(R"(SoftIncome[50,100,"contract_reward"])",
                                           R"(SoftOutcome[30,150,"shop_roulette"])", R"(SoftIncome[8,132,"quiet"])"));
    // 100 + 50 - 30 + 5 + 7 + 8 - 1 makes 139. The token balance goes from 20 to -5, as spending
    // does not stop at zero.
    EXPECT_EQ(Preferences::GetInt("kCoins"), 139);
    EXPECT_EQ(Preferences::GetInt("kTokens"), -5);
}

TEST_F(WalletTest, ThousandsAreCutAboveAThousand)
{
    // The limit itself is still written in full. Above it tenths are cut and not rounded, so 1999
    // gives 1.9K, and negative amounts are not shortened.
    for (const auto& [amount, text] :
         {std::pair(1000, "1000"), {1001, "1.0K"}, {1999, "1.9K"}, {999999, "999.9K"}, {-1500, "-1500"}}) {
        Preferences::SetInt("kCoins", amount);
        coins->TextUpdate(false);
        EXPECT_EQ(Shown(), text);
    }
}

TEST_F(WalletTest, AFlightPaysAtOnceAndEndsOnTheBalanceInWhateverOrderItLands)
{
    // Repeated many times because coins may land in a different order on each flight, and the last
    // to land must still leave the counter on the full balance.
    for (int flight = 0; flight < 40; ++flight) {
        const int before = coins->GetCurrency();
        adder->AddCurrency({540, 600, 0}, 20, "test");
        EXPECT_EQ(coins->GetCurrency(), before + 20);
        RunFor(adder->ScatterTime());
        EXPECT_EQ(InTheAir("CoinAdder"), 5);
        // The balance has already grown, but the counter waits for the first coin to land.
        EXPECT_EQ(Shown(), std::to_string(before));
        RunFor(1);
        EXPECT_EQ(InTheAir("CoinAdder"), 0);
        ASSERT_EQ(Shown(), std::to_string(before + 20));
    }
}

TEST_F(WalletTest, AFlightHasNoMoreCoinsThanItPaysAndNeedsNoneToPay)
{
    for (const int count : {0, 1, 3}) {
        adder->AddCurrency({}, count, "test");
        RunFor(0.2f);
        EXPECT_EQ(InTheAir("CoinAdder"), count);
        RunFor(1);
        EXPECT_EQ(Shown(), std::to_string(coins->GetCurrency()));
    }
    // An inactive adder cannot show a flight, yet it still pays: 100 + 0 + 1 + 3 + 6 is 110.
    adder->GetObject().SetActive(false);
    adder->AddCurrency({}, 6, "test");
    EXPECT_EQ(coins->GetCurrency(), 110);
}

TEST_F(WalletTest, ACreditDuringACountOrAFlightIsNotLostFromTheCounter)
{
    coins->SpendCurrency(60, "test");
    RunFor(0.5f);
    // Halfway through a count of one second from 100 down to 40.
    EXPECT_NEAR(std::stoi(Shown()), 70, 2);
    // Arrives while the count is running, so the count has to end on 55 and not on the 40 it set
    // out for.
    coins->AddCurrencyInstant(15);
    RunFor(1);
    EXPECT_EQ(Shown(), "55");

    adder->AddCurrency({}, 40, "test");
    RunFor(0.2f);
    // One more coin during the flight: 55 + 40 + 1 is 96. A counter that ended on a sum fixed at
    // take-off would show 95.
    coins->AddCurrencyInstant(1);
    RunFor(1.5f);
    EXPECT_EQ(Shown(), "96");
}

TEST_F(WalletTest, APathCountsFewCoinsOneByOneAndManyInARun)
{
    pathAdder->AddCurrency(3, {540, 600, 0}, 1.5f);
    RunFor(1.05f);
    // With three coins the counter goes up by one for each landing, and the first has landed by
    // now.
    EXPECT_EQ(Shown(), "101");
    RunFor(0.5f);
    EXPECT_EQ(Shown(), "103");

    coins->AddCurrencyInstant(7);
    // Stands in for a landing after the flight is over. The counter must show the balance of 110
    // and not add one to 103.
    coins->Flew();
    EXPECT_EQ(Shown(), "110") << "it is still counting coin by coin";

    pathAdder->AddCurrency(50, {540, 600, 0}, 1.5f);
    RunFor(0.95f);
    // Fifty coins are shown by ten images, and the counter then runs up to 160 without matching
    // landings to single coins.
    EXPECT_EQ(InTheAir("PathAdder"), 10);
    EXPECT_EQ(Shown(), "110");
    RunFor(0.8f);
    EXPECT_EQ(Shown(), "160");
}

TEST_F(WalletTest, TokensSlideInToMeetTheirFlightAndLeaveUnlessAScreenKeepsThem)
{
    const Rectangle& panel = *Find<Rectangle>("Tokens/Panel");
    // The left edge is beyond the width of 1080, so the panel is wholly off the right side.
    EXPECT_GT(panel.WorldCorners()[0].x, 1080);
    Find<UICurrencyAdder2D>("TokenAdder")->AddCurrency({}, 4, "test");
    // Read while the panel is still off the screen or sliding. It has to be the place where the
    // icon will come to rest, or the coins would fly to where it was.
    const Vec3 aimedAt = tokens->GetDestinationPosition();
    RunFor(3);
    EXPECT_LT(Distance(aimedAt, Find<Transform>("Tokens/Panel/Icon")->Position()), 1);
    RunFor(1.5f);
    EXPECT_GT(panel.WorldCorners()[0].x, 1080);

    // With this timing the panel stays after it has appeared, where by default it had left again
    // within 4.5 s.
    tokens->SetAppearTiming(UICurrencyNode2::AppearTimingType::Always);
    tokens->Appear();
    RunFor(5);
    EXPECT_EQ(panel.AnchoredPosition().x, 0);
}

TEST_F(WalletTest, ASingularNodeIsOnlyAFullOrAPaleIcon)
{
    LoadCanvas(R"(
        Star:
          use: interface/wallet/node
          components:
            UICurrencyNode2:
              {prefName: stars, visual: Singular, fullCurrency: kit/icons/Star, emptyCurrency: kit/icons/StarEmpty, emptyAlpha: 0.5})");
    const Image& icon = *Find<Image>("Icon");
    const Ref<Sprite> empty = icon.GetSprite();
    EXPECT_FALSE(Find("Label")->IsActive());
    // No stars are stored, so the node starts with the empty icon at the alpha given for it.
    EXPECT_EQ(icon.Alpha(), 0.5f);
    Find<UICurrencyNode2>("Star")->AddCurrencyInstant(1);
    EXPECT_EQ(icon.Alpha(), 1);
    EXPECT_FALSE(icon.GetSprite() == empty);
}

TEST_F(WalletTest, TheSeparateCounterKeepsItsOwnBalanceAndHearsOnlyWhileItIsOn)
{
    LoadCanvas(R"(
        Counter: {use: kit/pill, components: {UICurrencyNode: {rt: ., iconImg: ./Icon, currencyCountText: ./Label}}}
        Adder: {components: {UICurrencyAdder: {gameCurrency: interface/wallet/coin, currencyTR: ../Counter}}})");
    int changes = 0;
    UICurrencyNode::UICurrencyChanged.Add(this, [&] { ++changes; });
    // The room's advert button would pay through it, at the plain speed.
    RewardCurrencyBtn::AddRewardCurrency.Raise(30, {});
    // The coins are still on their way at 1.4 s, and all 30 are counted by 2.7 s.
    RunFor(1.4f);
    EXPECT_EQ(TextOf("Label"), "0");
    RunFor(1.3f);
    EXPECT_EQ(TextOf("Label"), "30");

    Find("Counter")->SetActive(false);
    // With the counter off, the credit neither raises the event nor changes the stored 30. The
    // last line shows that this balance is kept under a key apart from the wallet's coins.
    Find<UICurrencyAdder>("Adder")->AddCurrency(30, {}, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Preferences::GetInt("kCurCoins"), 30);
    EXPECT_EQ(Preferences::GetInt("kCoins"), 100);
}

}  // namespace
}  // namespace nightjar
