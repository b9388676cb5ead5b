/*
 * Checks what a finished contract pays and whom it unlocks, on the screen with one case and a
 * special offer and on the one with a row of cases. A test composes the publisher's settings as
 * nested JSON; Give then enters the level, loads them into the manager that the connector picks,
 * attaches the recorders and hands out the reward. Taps lead through the screen while simulated
 * adverts end as told. Afterwards the wallet, the hero, the events and the preferences are
 * compared. Preferences and recorders outlive a single Give, so the loops clear them before each
 * case.
 */
#include "engine/content/json.h"
#include "meta/heroes/hero_so.h"
#include "meta/rewards/boss_reward_connector.h"
#include "meta/rewards/boss_reward_manager_a.h"
#include "meta/rewards/boss_reward_packs_probability_so.h"
#include "meta_screens/reward_cards/ui_reward_card.h"
#include "playtest/level_entry.h"
#include "publisher/local/publisher_answers.h"
#include "services/config/remote_config_initter.h"
#include "support/in_level_test.h"
#include "support/temporary_folder.h"
#include "ui/widgets/ui_button.h"

#include <fstream>

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kScreen = "UICanvasRewards/Canvas/BossReward";
constexpr std::string_view kCases = "UICanvasRewards/Canvas/BossRewardCases";

// Coins and tokens travel together, so that one comparison covers both and a mismatch in either
// fails it.
struct Wallet {
    int coins = 0;
    int tokens = 0;
    bool operator==(const Wallet&) const = default;
    Wallet operator+(const Wallet& other) const { return {coins + other.coins, tokens + other.tokens}; }
};

Wallet Balance()
{
    return {Preferences::GetInt("kCoins"), Preferences::GetInt("kTokens")};
}

/// What the coin and token cards under this object show.
Wallet Shown(std::string_view holder)
{
    // Inactive cards count too, so a row can be read before it is on view. A card of any type but
    // Money is added to the tokens, so the holder should contain coin and token cards only.
    Wallet shown;
    for (const Ref<UIRewardCard>& card :
         Scenes::FindObject(holder, Inactive::Include)->GetAllInChildren<UIRewardCard>(Inactive::Include)) {
        (card->GetType() == RewardType::Money ? shown.coins : shown.tokens) += card->Amount();
    }
    return shown;
}

// The data is itself JSON text stored as a string, so a reward inside a list ends up encoded more
// than once.
std::string Envelope(std::string_view type, std::string_view data)
{
    return ToJson(RewardBase::RewardJSON{.type = std::string(type), .data = std::string(data)});
}

// With the least equal to the most, the roll has a single outcome and the test can name the exact
// sum. The doubled braces are fmt's way to write a plain one.
std::string Amount(std::string_view type, int amount)
{
    return Envelope(type, fmt::format(R"({{"minValue":{0},"maxValue":{0}}})", amount));
}

// Wraps three fixed amounts in one reward that gives them out case by case: for {40, 50, 60} the
// first case holds 40 and the second 50.
std::string InTurn(std::string_view type, std::string_view entry, std::array<int, 3> amounts)
{
    RewardStackJSON list;
    for (const int amount : amounts) {
        list.rewardJSON.push_back(Amount(entry, amount));
    }
    return Envelope(type, ToJson(list));
}

/// A manager's settings as the publisher would send them.
struct Settings {
    // The names given here become the JSON keys, so they have to match those that the manager's
    // LoadFromJson reads.
    static void Describe(Type<Settings>& type)
    {
        type.Field("powerOfPercent", &Settings::powerOfPercent);
        type.Field("minSkinProbability", &Settings::minSkinProbability);
        type.Field("maxSkinProbability", &Settings::maxSkinProbability);
        type.Field("onBoardingRewards", &Settings::onBoardingRewards);
        type.Field("cyclicRewards", &Settings::cyclicRewards);
        type.Field("rewardMultiplication", &Settings::rewardMultiplication);
        type.Field("needShowSpecialOffer", &Settings::needShowSpecialOffer);
        type.Field("casesData", &Settings::casesData);
    }

    float powerOfPercent = 2;
    float minSkinProbability = 0;
    float maxSkinProbability = 0.5f;
    // One entry for each contract, as the text of a whole stack. The contracts after this list
    // draw on cyclicRewards.
    List<std::string> onBoardingRewards;
    List<std::string> cyclicRewards;
    // The special row shows the regular one times this: 40 coins and 2 tokens become 120 and 6.
    int rewardMultiplication = 3;
    // Matters during the first contracts only; the later ones show the special offer even when
    // this is false.
    bool needShowSpecialOffer = true;
    // One JSON text for each case in the row, in the order in which the cases come.
    List<std::string> casesData;
};

// How a contract's hero is to be had: Free comes with the regular reward too, OnOffer only with
// the special one, and Onboarding is the free hero of the first contracts.
enum class Drop { None, Onboarding, Free, OnOffer };

std::string HeroEntry(Drop hero)
{
    switch (hero) {
    case Drop::Onboarding:
        return Envelope("OnboardingHeroReward", R"({"isFreeHero":true})");
    case Drop::Free:
    case Drop::OnOffer:
        // The fixed probability of 1 takes luck out of it. A bool is formatted as true or false,
        // which is valid JSON as it stands.
        return Envelope(
            "RandomHeroReward",
            fmt::format(R"({{"isFreeHero":{},"overrideProbability":true,"fixedProbability":1}})", hero == Drop::Free));
    // Ends in an empty text, which is no reward; Stack therefore asks for an entry only when there
    // is a hero.
    case Drop::None:
        break;
    }
    return {};
}

/// One contract's reward: 40 coins and 2 tokens, or for the cases 40, 50, 60 coins and 2, 3, 4 tokens.
std::string Stack(Drop hero, bool cases)
{
    RewardStackJSON stack;
    if (cases) {
        stack.rewardJSON = {InTurn("MoneyMultipleReward", "MoneyReward", {40, 50, 60}),
                            InTurn("TokenMultiplyReward", "TokenReward", {2, 3, 4})};
    } else {
        stack.rewardJSON = {Amount("MoneyReward", 40), Amount("TokenReward", 2)};
    }
    // The hero comes after coins and tokens, and without one the stack has just those two.
    if (hero != Drop::None) {
        stack.rewardJSON.push_back(HeroEntry(hero));
    }
    return ToJson(stack);
}

/// Ash is the only hero to win; he is locked, and the reward screens present him.
class BossRewardManagersTest : public InLevelTest {
protected:
    // Replaces the authored presentation and hero pools before any level is entered, so that
    // whichever pool a reward draws from, it can only come upon Ash.
    BossRewardManagersTest()
    {
        AddFile("test/ash", R"(
            class: HeroSO
            heroID: outfit_ash
            locHeroName: hero_wren
            healthByUpgrades: [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110]
            skin: {skin: {class: MeshMatSkinChange, bodyMesh: figures/bodies/guard}, defaultWeapon: items/weapons/knife}
            masterSkin: {skin: {class: MeshMatSkinChange, bodyMesh: figures/bodies/body}, defaultWeapon: items/weapons/knife}
            iconSprite: kit/icons/Star
            skinSprite: kit/icons/Person
            masterSkinSprite: kit/icons/Trophy)");
        AddFile("heroes/wren/presentation",
                "{class: HeroPresentationSO, heroSO: test/ash, weapon: items/weapons/knife}");
        AddFile("heroes/pools", R"(
            assets:
              Onboarding: {class: HeroCyclicCollection, heroCollection: {seedName: OnboardingHeroes, data: [test/ash]}}
              Reward: {class: HeroCyclicCollection, heroCollection: {seedName: RewardHeroes, data: [test/ash]}}
              Show: {class: HeroCyclicCollection, heroCollection: {seedName: ShowHeroes, data: [test/ash]}})");
        // Adverts succeed unless a test says otherwise.
        AdvertsEnd("Success");
    }

    // The mode is static and would carry over into whatever test runs next.
    ~BossRewardManagersTest() override { RemoteConfigInitter::bossesRewardMode = BossRewardMode::ThreeCases; }

    /// The last floor of this contract, with its reward handed out by the connector as the game modes do.
    Ref<BossRewardManager> Give(int pack, BossRewardMode mode, std::string_view settings)
    {
        // The position comes before the level, which starts from it.
        playtest::SavePosition(pack, 0);
        Enter("levels/hero_yard");
        // Has to be set before GetManager, which chooses by this mode.
        RemoteConfigInitter::bossesRewardMode = mode;
        const Ref<BossRewardManager> manager = Find<BossRewardConnector>("BossRewards")->GetManager();
        manager->LoadFromJson(settings);
        // The recorders must be attached before GiveRewards, since a free hero is unlocked within
        // that call and the event would otherwise be missed.
        manager->EventSkinUnlocked.Add(this, [this](Ref<HeroSO> hero) { unlocked.push_back(hero->HeroID()); });
        manager->EventRewardClaimed.Add(this, [this](bool offered) { claimed.push_back(offered); });
        manager->EventSpecialRewardClaimed.Add(this, [this] { ++specialClaims; });
        manager->EventRewardScreenClosed.Add(this, [this] { ++closes; });
        // Taken as late as possible, so that Paid measures this reward and nothing that entering
        // the level may have changed.
        start = Balance();
        manager->GiveRewards();
        return manager;
    }

    // The difference to an earlier balance, so a test need not know what the wallet held before.
    static Wallet Paid(const Wallet& since) { return {Balance().coins - since.coins, Balance().tokens - since.tokens}; }

    /// How every advert from now on ends.
    void AdvertsEnd(std::string_view result)
    {
        const std::filesystem::path file = folder.Path() / "answers.yaml";
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk when Load reads it.
        std::ofstream(file) << "everyPlacement: {result: " << result << "}";
        GetGame().GetPublishers().Answers() = std::move(*PublisherAnswers::Load(file));
    }

    /// Waits for the button to be ready and taps it twice, as an eager player would.
    void Tap(const std::string& path)
    {
        // Waits at most 600 * 0.1 = 60 seconds. Whether the button is interactable is asked only
        // once it is active.
        for (int step = 0; step < 600 && !(Find(path)->IsActive() && Find<UIButton>(path)->IsInteractable()); ++step) {
            RunFor(0.1f);
        }
        // A failed assertion here leaves Tap alone; the test that called it goes on.
        ASSERT_TRUE(Find(path)->IsActive()) << path;
        ASSERT_TRUE(Find<UIButton>(path)->IsInteractable()) << path;
        Find<UIButton>(path)->FakeClick();
        // The second tap must change nothing. A reward paid twice would show in the wallet and in
        // the counts of events.
        Find<UIButton>(path)->FakeClick();
        RunFor(0.5f);
    }

    // Asks the hero's own state, while the list of unlocked heroes tells how often the event came.
    static bool AshUnlocked() { return Content::Load<HeroSO>("test/ash")->IsUnlocked(); }
    static int PacingStep() { return Preferences::GetInt(BossRewardPacksProbabilitySO::PREFS_LAST_PROBABILITY_ID); }

    // These recorders add up over several calls of Give, so a test that loops has to empty them
    // itself.
    std::vector<std::string> unlocked;
    std::vector<bool> claimed;
    int specialClaims = 0;
    int closes = 0;
    Wallet start;
    // Holds the file with the advert answers.
    TemporaryFolder folder;
};

// Each list has one stack, so pack 1 takes the onboarding one and pack 3 is already in the cycle.
std::string OneCase(Drop onboarding, Drop cyclic, bool offerWhileOnboarding)
{
    return ToJson(Settings{.onBoardingRewards = {Stack(onboarding, false)},
                           .cyclicRewards = {Stack(cyclic, false)},
                           .needShowSpecialOffer = offerWhileOnboarding});
}

// Every way through the one case: the wallet gets what the row taken showed, the hero is unlocked once or not at all,
// and a hero after the first contracts moves the pacing on once.
TEST_F(BossRewardManagersTest, TheOneCasePaysTheRowTakenAndUnlocksItsHeroOnce)
{
    enum class Way { Collect, Cross, Advert, AdvertFailsThenCross };
    struct Case {
        const char* name;
        int pack;
        Drop hero;
        bool offer;
        Way way;
        bool heroGiven;
    };
    // In the later contracts the offer flag is false throughout and the offer is there all the
    // same, which is why they can take or refuse it.
    for (const auto& [name, pack, hero, offer, way, heroGiven] : {
             Case{"first contract, no offer", 1, Drop::Onboarding, false, Way::Collect, true},
             Case{"first contract, offer turned down", 1, Drop::Onboarding, true, Way::Cross, true},
             Case{"first contract, offer taken", 1, Drop::Onboarding, true, Way::Advert, true},
             Case{"later, free hero, offer turned down", 3, Drop::Free, false, Way::Cross, true},
             Case{"later, free hero, offer taken", 3, Drop::Free, false, Way::Advert, true},
             Case{"later, hero on offer, turned down", 3, Drop::OnOffer, false, Way::Cross, false},
             Case{"later, hero on offer, advert failed", 3, Drop::OnOffer, false, Way::AdvertFailsThenCross, false},
             Case{"later, hero on offer, taken", 3, Drop::OnOffer, false, Way::Advert, true},
             Case{"later, no hero left", 3, Drop::None, false, Way::Advert, false},
         }) {
        SCOPED_TRACE(name);
        // Locks Ash again and empties the wallet, as both are kept in the preferences.
        Preferences::DeleteAll();
        unlocked.clear();
        claimed.clear();
        specialClaims = closes = 0;
        AdvertsEnd(way == Way::AdvertFailsThenCross ? "Failed" : "Success");

        const bool onboarding = pack == 1;
        // The hero goes into the list that this pack should use and the other list gets none, so a
        // reward taken from the wrong list would lack him.
        Give(pack, BossRewardMode::OneCase,
             OneCase(onboarding ? hero : Drop::None, onboarding ? Drop::None : hero, offer));
        const bool free = hero == Drop::Onboarding || hero == Drop::Free;
        // No frame has run since GiveRewards, so this shows that a free hero does not wait for a
        // tap. One on offer must still be locked here.
        EXPECT_EQ(AshUnlocked(), free) << "a free hero is his once the screen is built";

        const std::string screen(kScreen);
        const Wallet regular = Shown(screen + "/Regular/Cards");
        const Wallet special = Shown(screen + "/Special/Cards");
        EXPECT_EQ(regular, (Wallet{40, 2}));
        // Three times the regular row, 3 * 40 and 3 * 2, or no cards at all when a first contract
        // comes without an offer.
        EXPECT_EQ(special, (offer || !onboarding ? Wallet{120, 6} : Wallet{}));

        switch (way) {
        case Way::Collect:
            Tap(screen + "/Regular/Collect");
            break;
        case Way::AdvertFailsThenCross:
            // The advert fails, so this tap must pay nothing and leave the cross usable for the
            // step below.
            Tap(screen + "/Special/Claim");
            [[fallthrough]];
        case Way::Cross:
            Tap(screen + "/Special/Cross");
            break;
        case Way::Advert:
            Tap(screen + "/Special/Claim");
            // Clicked directly, because Tap would wait for a button that need not become ready
            // again. The claim has been made, so this must not add the regular row.
            Find<UIButton>(screen + "/Special/Cross")->FakeClick();  // too late
            break;
        }
        RunFor(8);

        const bool advert = way == Way::Advert;
        // One row or the other is paid, never their sum: (120, 6) after the advert, otherwise (40,
        // 2).
        EXPECT_EQ(Paid(start), advert ? special : regular);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(specialClaims, advert ? 1 : 0);
        // The plain claim reports whether an offer was on view: false for the first contract
        // without one, true for an offer turned down. After an advert only the special event
        // comes.
        EXPECT_EQ(claimed, advert ? std::vector<bool>{} : std::vector{offer || !onboarding});
        EXPECT_EQ(AshUnlocked(), heroGiven);
        EXPECT_EQ(unlocked.size(), heroGiven ? 1 : 0);
        // Remembers the pack in which the hero was won, 1 or 3, and stays 0 when none was.
        EXPECT_EQ(Preferences::GetInt(BossRewardManager::PREFS_GOT_SKIN_LEVEL), heroGiven ? pack : 0);
        // A hero of the first contracts leaves the pacing where it is.
        EXPECT_EQ(PacingStep(), heroGiven && !onboarding ? 1 : 0);
    }
}

std::string ThreeCases(Drop onboarding, Drop cyclic, std::array<float, 3> odds, float heroOdds = 0.5f)
{
    // The least and the most chance of a hero are equal, so it does not depend on how far the
    // pacing has come.
    Settings settings{.powerOfPercent = 1,
                      .minSkinProbability = heroOdds,
                      .maxSkinProbability = heroOdds,
                      .onBoardingRewards = {Stack(onboarding, true)},
                      .cyclicRewards = {Stack(cyclic, true)}};
    for (const float chance : odds) {
        // The compensation is fixed at 5 tokens, so a test can recognise it in the record.
        settings.casesData.push_back(fmt::format(
            R"({{"rewardProbability":{},"minValue":10,"maxValue":30,"tokenCompensation":{{"minValue":5,"maxValue":5}}}})",
            chance));
    }
    return ToJson(settings);
}

// The compensation is kept apart in the record but paid with the tokens, so both go into the sum.
Wallet Holds(const RewardManagerData& record)
{
    return {record.money, record.tokens + record.extraTokens};
}

TEST_F(BossRewardManagersTest, TheFirstContractsCaseHoldsItsHeroWhoIsUnlockedOnceBeforeItOpens)
{
    // All odds are zero, so the hero can only come from the onboarding reward and not from a roll.
    const auto manager = Give(1, BossRewardMode::ThreeCases, ThreeCases(Drop::Onboarding, Drop::None, {0, 0, 0}))
                             .As<BossRewardManagerA>();
    ASSERT_EQ(manager->ManagerRewards().Count(), 1);
    EXPECT_TRUE(AshUnlocked());
    EXPECT_THAT(unlocked, ElementsAre("outfit_ash"));

    Tap(std::string(kCases) + "/Open");
    RunFor(20);
    // Opening the case shows the hero but must not raise the unlocking a second time.
    EXPECT_THAT(unlocked, ElementsAre("outfit_ash"));
    EXPECT_EQ(Preferences::GetInt(BossRewardManager::PREFS_GOT_SKIN_LEVEL), 1);
    EXPECT_EQ(PacingStep(), 0);
    // Only the first of the three amounts is paid, as there is just one case.
    EXPECT_EQ(Paid(start), (Wallet{40, 2}));
    EXPECT_EQ(closes, 1);
}

// After the first contracts each case rolls its own odds, and the row ends with the one that holds the prize.
TEST_F(BossRewardManagersTest, TheCaseThatHoldsThePrizeEndsTheRowAndPaysOnlyWhenOpened)
{
    enum class Way { Claim, AdvertFailsThenNoThanks, NoThanks };
    struct Case {
        const char* name;
        Drop hero;
        std::array<float, 3> odds;
        Way way;
        // How many cases the manager prepares. Odds of {0, 1, 1} lose the first and win the
        // second, which makes 2; the third is never built.
        int built;
        bool prize;  // the player gets the hero or the compensation
    };
    for (const auto& [name, hero, odds, way, built, prize] : {
             Case{"the first case wins the hero", Drop::Free, {1, 1, 1}, Way::NoThanks, 1, true},
             Case{"the second case wins the hero, claimed", Drop::OnOffer, {0, 1, 1}, Way::Claim, 2, true},
             Case{"the second case wins, advert failed", Drop::Free, {0, 1, 1}, Way::AdvertFailsThenNoThanks, 2, false},
             Case{"the second case wins, turned down", Drop::Free, {0, 1, 1}, Way::NoThanks, 2, false},
             Case{"no hero: the tokens are the prize", Drop::None, {0, 1, 0}, Way::Claim, 2, true},
         }) {
        SCOPED_TRACE(name);
        Preferences::DeleteAll();
        unlocked.clear();
        closes = 0;
        AdvertsEnd(way == Way::AdvertFailsThenNoThanks ? "Failed" : "Success");
        // Certain odds of a hero, so that the case's own decide; with none, the odds of the tokens are the case's.
        const auto manager =
            Give(3, BossRewardMode::ThreeCases, ThreeCases(Drop::None, hero, odds, 1)).As<BossRewardManagerA>();
        // Refers to the manager's own list, which the manager held above keeps in being for the
        // checks at the end.
        const List<RewardManagerData>& records = manager->ManagerRewards();
        ASSERT_EQ(records.Count(), built);
        const bool firstWins = built == 1;
        // A prize in the second case is still open at this point, so its hero must be locked.
        EXPECT_EQ(AshUnlocked(), firstWins && hero != Drop::None) << "the first case is settled when it is built";

        const std::string screen(kCases);
        Tap(screen + "/Open");
        // A row of one case is over once it has been opened. The way given for it in the table
        // then plays no part.
        if (!firstWins) {
            if (way == Way::Claim) {
                Tap(screen + "/Claim");
            } else {
                if (way == Way::AdvertFailsThenNoThanks) {
                    // The advert fails, so the second case stays shut and can still be turned
                    // down.
                    Tap(screen + "/Claim");
                }
                Tap(screen + "/NoThanks");
            }
        }
        RunFor(25);

        const bool opened = way == Way::Claim || firstWins;
        // The first case is paid whatever happens to the second, and the amounts come from the
        // records because the test does not fix them itself.
        Wallet expected = Holds(records[0]);
        if (!firstWins && opened) {
            // Without a hero this includes the 5 tokens of compensation in the second record.
            expected = expected + Holds(records[1]);
        }
        EXPECT_EQ(Paid(start), expected);
        const bool heroGiven = prize && hero != Drop::None;
        EXPECT_EQ(AshUnlocked(), heroGiven);
        EXPECT_EQ(unlocked.size(), heroGiven ? 1 : 0);
        // The compensation counts as a prize as well: pack 3 is noted, and the pacing moves on,
        // though no hero was unlocked.
        EXPECT_EQ(Preferences::GetInt(BossRewardManager::PREFS_GOT_SKIN_LEVEL), prize ? 3 : 0);
        EXPECT_EQ(PacingStep(), prize ? 1 : 0);
        // Only the case with the prize can carry the compensation, and it does so just when no
        // hero was to be won.
        EXPECT_EQ(records.back().extraTokens, hero == Drop::None ? 5 : 0);
        EXPECT_EQ(closes, 1);
    }
}

// Cases from the publisher that cannot be read leave the authored ones, rather than a reward of no case at all.
TEST_F(BossRewardManagersTest, UnreadableCasesFromThePublisherKeepTheAuthoredOnes)
{
    const Settings settings{.onBoardingRewards = {Stack(Drop::None, true)},
                            .cyclicRewards = {Stack(Drop::None, true)},
                            .casesData = {"", "rubbish"}};
    const auto manager = Give(3, BossRewardMode::ThreeCases, ToJson(settings)).As<BossRewardManagerA>();
    // How many cases come out depends on the authored odds, so the test asks only that there is at
    // least one.
    EXPECT_THAT(manager->ManagerRewards(), testing::Not(IsEmpty()));
}

TEST_F(BossRewardManagersTest, TheConnectorAnswersForThePublishersModeOrWithItsFirst)
{
    playtest::SavePosition(1, 0);
    Enter("levels/hero_yard");
    const Ref<BossRewardConnector> connector = Find<BossRewardConnector>("BossRewards");
    const Ref<BossRewardManager> oneCase = Find<BossRewardManager>("BossRewards/OneCase");
    // The value 7 belongs to no mode, so the connector falls back on the first manager in its
    // list.
    for (const auto& [mode, manager] :
         {std::pair(BossRewardMode::OneCase, oneCase),
          {BossRewardMode::ThreeCases, Find<BossRewardManagerA>("BossRewards/ThreeCases")},
          {static_cast<BossRewardMode>(7), oneCase}}) {
        RemoteConfigInitter::bossesRewardMode = mode;
        // The same connector is asked each time, so it must look the mode up at the call and not
        // keep an earlier answer.
        EXPECT_EQ(connector->GetManager(), manager) << static_cast<int>(mode);
    }

    // The mode is still 7 from the loop, so both connectors have to fall back on a first entry:
    // one has an entry that names no manager, the other has no entries.
    AddFile("test/connectors", R"(
        children:
          Unset: {components: {BossRewardConnector: {rewardManagers: [{type: ThreeCases}]}}}
          Empty: {components: {BossRewardConnector: {}}})");
    Instantiate(Content::Load<Object>("test/connectors"));
    EXPECT_THROW(Find<BossRewardConnector>("Unset")->GetManager(), Fault);
    EXPECT_THROW(Find<BossRewardConnector>("Empty")->GetManager(), Fault);
}

}  // namespace
}  // namespace nightjar
