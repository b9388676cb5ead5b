/*
 * Plays through the boss reward screens and checks that the wallet gains just what the cards
 * showed. A test builds cards with a builder from the scene, hands them to the screen, waits until
 * a named object shows and then presses buttons or calls the panels, often twice or too late.
 * Gains are measured against a balance taken beforehand, and counted events tell which way the
 * screen ended. The hero's backdrop is tested apart from these, on a small canvas written out as
 * text.
 */
#include "engine/base/enum_names.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/layers.h"
#include "engine/ui/image.h"
#include "meta/heroes/hero_presentation_so.h"
#include "meta_screens/boss_reward/ui_new_boss_reward_screen.h"
#include "meta_screens/boss_reward/ui_new_boss_reward_screen_a.h"
#include "meta_screens/boss_reward/ui_reward_case.h"
#include "meta_screens/boss_reward/ui_reward_case_panel.h"
#include "meta_screens/boss_reward/ui_reward_hero_background.h"
#include "meta_screens/boss_reward/ui_reward_special_panel.h"
#include "meta_screens/reward_cards/ui_reward_cards_builder.h"
#include "meta_screens/reward_cards/ui_reward_hero_card.h"
#include "meta_screens/reward_cards/ui_reward_hero_chance_card.h"
#include "support/in_level_test.h"
#include "ui/canvas_test.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {
namespace {

constexpr std::string_view kScreen = "UICanvasRewards/Canvas/BossReward";
constexpr std::string_view kCasesScreen = "UICanvasRewards/Canvas/BossRewardCases";

// Coins and tokens are compared together, so a payment in the wrong currency fails as well.
struct Wallet {
    int coins = 0;
    int tokens = 0;
    bool operator==(const Wallet&) const = default;
};

Wallet Balance()
{
    return {Preferences::GetInt("kCoins"), Preferences::GetInt("kTokens")};
}

// Gives the gain and not the balance, so a test need not know what the wallet held before. A loss
// would come out negative.
Wallet Since(const Wallet& start)
{
    const Wallet now = Balance();
    return {now.coins - start.coins, now.tokens - start.tokens};
}

class BossRewardScreensTest : public InLevelTest {
protected:
    BossRewardScreensTest() { Enter("levels/hero_yard"); }

    // The builder is named Regular or Special, after the row that its cards are meant for.
    static List<Ref<UIRewardCardBase>> Cards(std::string_view builder, const List<UIRewardData>& data)
    {
        return Find<UIRewardCardsBuilder>(std::string(kScreen) + "/Builders/" + std::string(builder))->BuildCards(data);
    }

    // The avatar is taken from the same presentation that the data refers to, so card and model
    // show the same hero.
    static UIRewardData Hero()
    {
        const auto wren = Content::Load<HeroPresentationSO>("heroes/wren/presentation");
        return {.type = RewardType::Skin, .value = 1, .heroPresentationSO = wren, .icon = wren->Avatar()};
    }

    static bool Shown(std::string_view path) { return Find(path)->IsActive(); }

    /// Runs until the object shows, for at most a minute of the game's time.
    void RunUntilShown(std::string_view path)
    {
        // At most 600 steps of a tenth of a second, which makes the minute; it stops at the first
        // step that finds the object shown.
        for (int step = 0; step < 600 && !Shown(path); ++step) {
            RunFor(0.1f);
        }
        // A failed assertion returns from this helper alone, so the path is printed to tell which
        // wait ran out.
        ASSERT_TRUE(Shown(path)) << path;
    }
};

// Every way through the one-case screen: what the cards showed is what the wallet gets, once, whatever is pressed late
// or twice.
TEST_F(BossRewardScreensTest, EachWayThroughTheOneCaseScreenPaysWhatItsCardsShowed)
{
    enum class Way { Collect, Advert, AdvertThenCross, Cross, CrossThenAdvert };
    struct Case {
        Way way;
        bool offer;
        Wallet paid;
    };
    // The regular row is worth 120 coins and 6 tokens, the special one 360 and 18. The advert pays
    // the special row in place of the regular one, so 480 and 24 would mean that both were paid.
    for (const auto& [way, offer, paid] : {
             Case{Way::Collect, false, {120, 6}},
             Case{Way::Advert, true, {360, 18}},
             Case{Way::AdvertThenCross, true, {360, 18}},
             Case{Way::Cross, true, {120, 6}},
             Case{Way::CrossThenAdvert, true, {120, 6}},
         }) {
        // Entered anew for each way, so that no screen is built twice.
        Enter("levels/hero_yard");
        const Ref<UINewBossRewardScreen> screen = Find<UINewBossRewardScreen>(kScreen);
        int claimed = 0;
        int continued = 0;
        int declined = 0;
        screen->EventClaimReward.Add(this, [&] { ++claimed; });
        screen->EventContinueReward.Add(this, [&] { ++continued; });
        screen->EventCloseSpecialOffer.Add(this, [&] { ++declined; });
        // Taken before the screen is built, so a payment made too early would count too.
        const Wallet start = Balance();

        const List<UIRewardData> regular{{.type = RewardType::Money, .value = 120},
                                         {.type = RewardType::Token, .value = 6}};
        const List<UIRewardData> special{{.type = RewardType::Money, .value = 360},
                                         {.type = RewardType::Token, .value = 18}};
        // An empty second list stands for a screen without an offer, where the player simply
        // collects.
        screen->Build(Cards("Regular", regular), offer ? Cards("Special", special) : List<Ref<UIRewardCardBase>>());
        const auto panel = Find<UIRewardSpecialPanel>(std::string(kScreen) + "/Special");
        if (way == Way::Collect) {
            RunUntilShown(std::string(kScreen) + "/Regular/Collect");
            const auto panelRow = Find<UIRewardPanel>(std::string(kScreen) + "/Regular");
            // The second call comes in the same frame, before any payment can have changed the
            // screen.
            panelRow->Continue();
            panelRow->Continue();
        } else {
            RunUntilShown(std::string(kScreen) + "/Special/Claim");
            RunFor(2);  // the cross has faded in
            const bool advertFirst = way == Way::Advert || way == Way::AdvertThenCross;
            if (advertFirst) {
                panel->OnClickMoneyForAd();
                panel->OnClickMoneyForAd();
            } else {
                panel->CloseSpecialOffer();
            }
            // The cross is shown and pressed after the advert has already been taken. The claim
            // must stand, with nothing added for the regular row.
            if (way == Way::AdvertThenCross) {
                panel->ShowCrossButton();
                panel->CloseSpecialOffer();
            }
            // The other way round: once the offer has been declined, a late press on the advert
            // button must not bring it back.
            if (way == Way::CrossThenAdvert) {
                panel->OnClickMoneyForAd();
            }
        }
        // Leaves time for the payment to arrive, and for a second one to show if there were any.
        RunFor(8);
        SCOPED_TRACE(static_cast<int>(way));
        EXPECT_EQ(Since(start), paid);
        const bool advert = way == Way::Advert || way == Way::AdvertThenCross;
        EXPECT_EQ(claimed, advert ? 1 : 0);
        EXPECT_EQ(continued, advert ? 0 : 1);
        // Collect counts as declined too, although it had no offer: the event comes on each way
        // that does not end in the advert.
        EXPECT_EQ(declined, advert ? 0 : 1);
    }
}

TEST_F(BossRewardScreensTest, TheCrossCannotBePressedBeforeItHasFadedIn)
{
    const Ref<UINewBossRewardScreen> screen = Find<UINewBossRewardScreen>(kScreen);
    screen->Build(Cards("Regular", {{.type = RewardType::Money, .value = 50}}),
                  Cards("Special", {{.type = RewardType::Money, .value = 150}}));
    const std::string cross = std::string(kScreen) + "/Special/Cross";
    RunUntilShown(cross);
    // The wait above ends within a tenth of a second of the cross appearing, so it is caught while
    // still fading in.
    EXPECT_FALSE(Find<UIButton>(cross)->IsInteractable());
    RunFor(0.6f);
    EXPECT_TRUE(Find<UIButton>(cross)->IsInteractable());
    // The cross has to be fully opaque by the time it can be pressed.
    EXPECT_EQ(Find<Image>(cross + "/Picture")->Alpha(), 1);
}

// A hero that is not free stands in the special row: his card comes out of the chest, his model turns and lands in
// the special row, and the regular row has no hero.
TEST_F(BossRewardScreensTest, AHeroOnOfferIsPresentedAndLandsInTheSpecialRow)
{
    const Ref<UINewBossRewardScreen> screen = Find<UINewBossRewardScreen>(kScreen);
    // Standing in the special row is what makes him a hero on offer; the regular row holds coins
    // alone.
    screen->Build(Cards("Regular", {{.type = RewardType::Money, .value = 50}}),
                  Cards("Special", {{.type = RewardType::Money, .value = 150}, Hero()}));
    EXPECT_TRUE(screen->HasHeroReward());
    const std::string model = std::string(kScreen) + "/Model";
    RunUntilShown(model);
    // Any of the three backdrops will do, so this test does not depend on the hero's rarity.
    EXPECT_TRUE(Shown(std::string(kScreen) + "/HeroBackground/Legendary") ||
                Shown(std::string(kScreen) + "/HeroBackground/Normal") ||
                Shown(std::string(kScreen) + "/HeroBackground/Rare"));
    RunUntilShown(std::string(kScreen) + "/Special/Claim");
    // By the time the offer can be claimed the model has gone and the card has taken its place.
    EXPECT_FALSE(Shown(model));
    // The card has to become a child of the special row, not merely be drawn over it.
    EXPECT_TRUE(screen->HeroCard()->GetTransform().IsUnder(Find(std::string(kScreen) + "/Special")->GetTransform()));
    EXPECT_TRUE(screen->HeroCard()->Active());
}

TEST_F(BossRewardScreensTest, TheChanceCardIsTheLastWhoseThresholdThePercentageReaches)
{
    List<Ref<UIRewardHeroChanceCard>> four;
    for (const std::string_view name : {"Chance0", "Chance25", "Chance50", "Chance75"}) {
        four.push_back(Find<UIRewardHeroChanceCard>(std::string(kCasesScreen) + "/Case/" + std::string(name)));
    }
    // Reaching a threshold is enough, so 75 gives the card for 75, while 60 falls back to the one
    // for 50. A percentage of -1 reaches none and gets the first card.
    for (const auto& [percents, threshold] : {std::pair(60, 50), {75, 75}, {0, 0}, {-1, 0}, {100, 75}}) {
        EXPECT_EQ(UIRewardCasePanel::GetCurrentChanceCard(four, percents)->PercentToAppear(), threshold) << percents;
    }
    // These cards begin at 25. A percentage of 10 reaches neither, and the first one is given all
    // the same.
    const List<Ref<UIRewardHeroChanceCard>> later{four[1], four[2]};
    EXPECT_EQ(UIRewardCasePanel::GetCurrentChanceCard(later, 10)->PercentToAppear(), 25);
    // Without any cards there is no first one to fall back on, and the call throws.
    EXPECT_ANY_THROW(UIRewardCasePanel::GetCurrentChanceCard({}, 10));
}

class CaseScreenTest : public BossRewardScreensTest {
protected:
    CaseScreenTest()
    {
        screen = Find<UINewBossRewardScreenA>(kCasesScreen);
        screen->EventCaseOpened.Add(this, [this] { ++opened; });
        // The flag tells whether another case follows, so a run of two cases records true and then
        // false.
        screen->EventCaseClosed.Add(this, [this](bool more) { closed.push_back(more); });
        // Taken before anything is built, so the gains cover the whole run of cases.
        start = Balance();
    }

    static List<Ref<UIRewardCardBase>> CaseCards(const List<UIRewardData>& data)
    {
        return Find<UIRewardCardsBuilder>(std::string(kCasesScreen) + "/Builders/Regular")->BuildCards(data);
    }

    // Sets up two cases: 50 coins in the first, 80 coins and 4 tokens in the second. The
    // compensation goes into the second one's hero data, with no hero named there.
    void Build(int compensation)
    {
        screen->Build({
            {.cards = CaseCards({{.type = RewardType::Money, .value = 50}}), .percents = 15},
            {.cards = CaseCards({{.type = RewardType::Money, .value = 80}, {.type = RewardType::Token, .value = 4}}),
             .heroData = {.value = compensation},
             .percents = 40},
        });
    }

    /// Waits for the button and presses it as the player would, twice over.
    void Press(std::string_view button)
    {
        const std::string path = std::string(kCasesScreen) + "/" + std::string(button);
        RunUntilShown(path);
        RunFor(0.4f);  // it has risen into place
        ASSERT_TRUE(Find<UIButton>(path)->IsInteractable());
        // Both clicks fall in the same frame, so the screen has to ignore the second by itself.
        Find<UIButton>(path)->FakeClick();
        Find<UIButton>(path)->FakeClick();
    }

    Ref<UINewBossRewardScreenA> screen;
    int opened = 0;
    std::vector<bool> closed;
    Wallet start;
};

TEST_F(CaseScreenTest, EveryOpenedCasePaysItsCardsAndItsCompensationOnce)
{
    Build(7);
    Press("Open");
    RunUntilShown(std::string(kCasesScreen) + "/Claim");
    // The first case is paid by the time the claim for the second comes up, and the second has
    // paid nothing yet.
    EXPECT_EQ(Since(start), (Wallet{50, 0}));
    EXPECT_EQ(closed, std::vector{true});
    RunFor(0.4f);
    screen->OpenCasePressed();  // the claim's advert has been watched
    screen->OpenCasePressed();
    RunFor(15);
    // The coins are 50 + 80 = 130. The tokens are 4 from the card and 7 of compensation, 11 in
    // all.
    EXPECT_EQ(Since(start), (Wallet{130, 11}));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, (std::vector{true, false}));
}

TEST_F(CaseScreenTest, NoThanksLetsTheCaseGoUnpaidAndEndsTheRun)
{
    Build(7);
    Press("Open");
    Press("NoThanks");
    RunFor(3);
    // The run is over by now, so this must neither open the case nor pay for it.
    screen->OpenCasePressed();  // too late
    RunFor(5);
    EXPECT_EQ(Since(start), (Wallet{50, 0}));
    EXPECT_EQ(opened, 1);
    // The refused case raises its closing event as well, with false since nothing follows it,
    // although one case alone was opened.
    EXPECT_EQ(closed, (std::vector{true, false}));
    EXPECT_FALSE(Shown(std::string(kCasesScreen) + "/Cases/Silver"));
}

// The first contract's single case holds the hero: his small card rises out of it, he is presented in front of his
// backdrop, and only then is the case's row given; the hero's big card gives nothing.
TEST_F(CaseScreenTest, ACaseThatHoldsTheHeroPresentsHimBeforeItsRowIsGiven)
{
    const UIRewardData hero = Hero();
    // The hero appears twice in the data: as a card in the row, with just his icon, and in the
    // hero data, which also carries the presentation.
    screen->Build(
        {{.cards = CaseCards({{.type = RewardType::Money, .value = 60}, {.type = RewardType::Skin, .icon = hero.icon}}),
          .heroData = {.type = RewardType::Skin, .heroPresentationSO = hero.heroPresentationSO, .icon = hero.icon},
          .percents = 100}});
    Press("Open");
    const std::string model = std::string(kCasesScreen) + "/Model";
    RunUntilShown(model);
    // Nothing may be paid while he is still being presented, not even the coins that share the
    // case with him.
    EXPECT_EQ(Since(start), (Wallet{}));
    // During the presentation the case is taken off the UI layer.
    EXPECT_NE(Find(std::string(kCasesScreen) + "/Cases/Wooden")->Layer(), Layers::Named("UI"));
    RunFor(12);
    EXPECT_FALSE(Shown(model));
    // The hero's own card adds neither coins nor tokens; the gain is the 60 of the money card.
    EXPECT_EQ(Since(start), (Wallet{60, 0}));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, std::vector{false});
}

class HeroBackgroundTest : public CanvasTest {
protected:
    // Builds a backdrop for Rare and one called Own for the given rarity, both hidden, so a test
    // can see which of them gets switched on.
    void Load(std::string_view rarity)
    {
        // The text goes through fmt, where doubled braces stand for plain ones; the single pair is
        // where the rarity is put in.
        LoadCanvas(fmt::format(R"(
        Background:
          components:
            Rectangle: Fill
            UIRewardHeroBackground:
              heroFx: ./Fx
              title: ./Title
              heroName: ./Name
              backGrounds: [{{type: Rare, backGround: ./Rare}}, {{type: {}, backGround: ./Own}}]
          children:
            Fx: {{use: effects/rewards/hero_fx}}
            Title: {{use: kit/text/title}}
            Name: {{use: kit/text/heading}}
            Rare: {{active: false, components: {{Rectangle: Fill, CanvasGroup: {{}}}}}}
            Own: {{active: false, components: {{Rectangle: Fill, CanvasGroup: {{}}}}}})",
                               rarity));
    }

    static const HeroSO& Wren() { return *Content::Load<HeroSO>("heroes/wren/hero"); }
};

TEST_F(HeroBackgroundTest, TheHerosRarityPicksTheBackdropAndTheShowingIsReported)
{
    // Own is given the hero's real rarity, so the test still holds if his content changes to
    // another rarity that has no other backdrop here.
    Load(NameOf(Wren().Rarity()));
    Find<UIRewardHeroBackground>("Background")->InitAndAppear(Wren());
    RunFor(0.5f);
    EXPECT_TRUE(Find("Background/Own")->IsActive());
    EXPECT_FALSE(Find("Background/Rare")->IsActive());
    EXPECT_EQ(TextOf("Background/Name"), Wren().HeroName());
    // Exactly one event is allowed, and it must name both the showing and the hero.
    EXPECT_THAT(Calls("Event"), testing::ElementsAre(testing::AllOf(testing::HasSubstr("self_hero"),
                                                                    testing::HasSubstr(Wren().HeroID()))));

    Find<UIRewardHeroBackground>("Background")->Hide();
    // Hiding takes time, so the objects are checked after it has run its course.
    RunFor(1.5f);
    EXPECT_FALSE(Find("Background/Own")->IsActive());
    EXPECT_FALSE(Find("Background/Title")->IsActive());
}

TEST_F(HeroBackgroundTest, AHeroWithoutABackdropForHisRarityFailsBeforeAnythingShows)
{
    // If he were Legendary, Own would fit him and the call below would have no reason to fail.
    ASSERT_NE(Wren().Rarity(), HeroSO::RarityType::Legendary);
    Load("Legendary");
    EXPECT_ANY_THROW(Find<UIRewardHeroBackground>("Background")->InitAndAppear(Wren()));
    EXPECT_FALSE(Find("Background/Own")->IsActive() || Find("Background/Rare")->IsActive());
    // The failure must come before the report too, or a showing that never happened would be
    // counted.
    EXPECT_THAT(Calls("Event"), testing::IsEmpty());
}

}  // namespace
}  // namespace nightjar
