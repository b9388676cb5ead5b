/*
 * Plays the screen that follows a finished contract and checks its cards, the payment and the way
 * on to the next location. The fixture adds a short flow of contracts, and EndContract saves a
 * position at a contract's end, enters a level, raises the progress and opens the screen. The
 * tests then let some seconds pass and compare the coins with those held just before it opened.
 */
#include "engine/content/content.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "levels/flow/level_end_functions.h"
#include "levels/progression/level_manager.h"
#include "levels/progression/level_pack.h"
#include "meta/economy/money_adder.h"
#include "playtest/level_entry.h"
#include "support/in_level_test.h"
#include "ui/screens/contract/ui_contract_card.h"
#include "ui/screens/contract/ui_hostages_card.h"
#include "ui/screens/contract/ui_kill_target_card.h"
#include "ui/screens/contract/ui_new_boss_kill_screen.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {
namespace {

/// Contracts 1 to 4 lie in the office, contract 5 alone in the yard, a rescue (6) and one more on the roof, and then
/// the office comes round again.
class ContractDoneTest : public InLevelTest {
protected:
    static constexpr int kLastInOffice = 4;
    static constexpr int kRescue = 6;

    ContractDoneTest()
    {
        // The two places differ from the office in their id and sprite, which is enough to make
        // them locations of their own.
        AddFile("test/yard", "{extends: locations/office, locationSprite: kit/icons/Star}");
        AddFile("test/roof", "{extends: locations/office, locationSprite: kit/icons/Star}");
        AddFile("contracts/flow", R"(
            class: PacksFlow
            tutorLocationPack: {location: locations/office, packsForLocation: [contracts/tutorial]}
            cycleLocationPacks:
              - location: locations/office
                packsForLocation: [contracts/night_shift, contracts/night_shift, contracts/night_shift,
                                   contracts/night_shift]
              - {location: test/yard, packsForLocation: [contracts/night_shift]}
              - {location: test/roof, packsForLocation: [contracts/rescue, contracts/night_shift]})");
    }

    // Levels count from zero, so the last is one less than their number. As a default argument
    // below, this is evaluated at each call, when the engine is there to load content.
    static int LastNightShiftLevel() { return Content::Load<LevelPack>("contracts/night_shift")->GetLevelsCount() - 1; }

    /// At the end of the last level of this contract, whose progress has been saved; `bonus` multiplies what the
    /// player earns.
    void EndContract(int pack, int lastLevel = LastNightShiftLevel(), float bonus = 1)
    {
        playtest::SavePosition(pack, lastLevel);
        Enter("levels/hero_yard");
        // Set once the level is entered, as the instance is looked up in the running game, and
        // before the screen opens, so that its cards show the bonus.
        MoneyAdder::Instance()->moneyCoefficient = bonus;
        LevelManager::Instance()->SaveIncrementedLevel();
        screen = Find<UINewBossKillScreen>("ContractDone");
        screen->EventClose.Add(this, [this] { ++closes; });
        // Read right before the screen opens, so that the difference later is what the screen has
        // paid.
        startCoins = Preferences::GetInt("kCoins");
        screen->Appear(false);
        RunFrames();
    }

    List<Ref<UIContractCard>> Cards() const
    {
        // Inactive cards are included, since a finished one is switched off when it has gone into
        // the bar. The list is a snapshot: a screen that moves to a new location makes new cards,
        // and it must be fetched again.
        return Find("ContractDone/panel")->Get<Rectangle>()->GetAllInChildren<UIContractCard>(Inactive::Include);
    }

    static std::string Shown(const Ref<UIContractCard>& card, std::string_view part)
    {
        return card->GetTransform().Find(part)->GetObject().Get<Text>()->GetText();
    }

    static bool GoIsShown() { return Find("ContractDone/Go")->IsActive(); }
    // The contract's reward without the player's bonus.
    static int Paid(int pack) { return LevelManager::GetContractReward(pack); }

    Ref<UINewBossKillScreen> screen;
    int closes = 0;
    int startCoins = 0;
};

TEST_F(ContractDoneTest, TheRestOfTheLocationIsSpreadAndTheFinishedContractPaysOnce)
{
    EndContract(1);
    const List<Ref<UIContractCard>> cards = Cards();
    ASSERT_EQ(cards.Count(), 4);
    // Made from the last to the first, so that the finished one lies on top.
    std::vector<float> spread;
    for (const Ref<UIContractCard>& card : cards) {
        // Four cards share the 800 units from -400 to 400 in three gaps of about 266.7, which puts
        // the inner ones at 133.3 and -133.3; rounding makes them comparable.
        spread.push_back(std::round(card->BaseTransform()->AnchoredPosition().x));
    }
    EXPECT_THAT(spread, testing::ElementsAre(400, 133, -133, -400));
    // The first card made is the last contract, so cards[3] is contract 1, the finished one, and
    // cards[2] is contract 2, the next.
    EXPECT_EQ(Shown(cards[0], "Header/Contract"), "CONTRACT 4");

    RunFor(6);
    EXPECT_EQ(Preferences::GetInt("kCoins") - startCoins, Paid(1));
    EXPECT_TRUE(GoIsShown());
    EXPECT_FALSE(cards[3]->GetObject().IsActiveSelf());  // it has gone into the bar
    // After the payment the next contract alone has the plain white base, and the later ones are
    // still tinted.
    const auto baseColor = [&](int i) { return cards[i]->Get<Image>()->GetColor(); };
    EXPECT_EQ(baseColor(2), Color::White);
    EXPECT_NE(baseColor(1), Color::White);
    EXPECT_NE(baseColor(0), Color::White);
    EXPECT_EQ(LevelManager::Instance()->CurrentPackNumber(), 1);
    // The location has contracts left, so the screen has not moved the manager on to another pack.
    EXPECT_FALSE(LevelEndFunctions::Instance()->levelIncreased);

    const Ref<UIButton> go = Find<UIButton>("ContractDone/Go");
    go->FakeClick();
    // A second click on the way out must not close the screen twice.
    go->FakeClick();
    EXPECT_EQ(closes, 1);
}

TEST_F(ContractDoneTest, ALocationOfOneContractEndsWithTheWayOnInsteadOfUnlockingForEver)
{
    EndContract(kLastInOffice);
    ASSERT_EQ(Cards().Count(), 1);
    // A single card has nothing to be spread against and lies in the middle.
    EXPECT_EQ(Cards()[0]->BaseTransform()->AnchoredPosition().x, 0);

    // Longer than in the test before, as the new location's card has to come in after the payment.
    RunFor(8);
    EXPECT_TRUE(GoIsShown());
    EXPECT_TRUE(LevelEndFunctions::Instance()->levelIncreased);
    EXPECT_EQ(LevelManager::Instance()->CurrentPackNumber(), kLastInOffice + 1);
    // Fetched again, since these are the cards of the new location.
    const List<Ref<UIContractCard>> cards = Cards();
    ASSERT_EQ(cards.Count(), 1);
    EXPECT_EQ(Shown(cards[0], "Header/Contract"), "CONTRACT 5");
    EXPECT_EQ(cards[0]->BaseTransform()->AnchoredPosition(),
              Find<Rectangle>("ContractDone/panel/Center")->AnchoredPosition());

    // It stays there, and the new location's contract is not paid as well.
    RunFor(8);
    EXPECT_TRUE(GoIsShown());
    // The same card object shows that the screen did not start over, though contract 5 is also
    // alone in its location.
    EXPECT_EQ(Cards()[0], cards[0]);
    EXPECT_EQ(Preferences::GetInt("kCoins") - startCoins, Paid(kLastInOffice));
}

// A rescue's card shows the amount that its template names, and an ordinary one the contract's reward, both with the
// player's bonus; the rescue pays exactly what its card showed.
TEST_F(ContractDoneTest, EachKindOfCardShowsItsRewardWithTheBonusAndTheRescuePaysWhatItShowed)
{
    constexpr float kBonus = 1.5f;
    // The last level is given here, because the default is counted from the night shift's pack and
    // not from the rescue's.
    EndContract(kRescue, 2, kBonus);
    const List<Ref<UIContractCard>> cards = Cards();
    ASSERT_EQ(cards.Count(), 2);
    ASSERT_TRUE(cards[1].As<UIHostagesCard>());  // the finished one, made last
    ASSERT_TRUE(cards[0].As<UIKillTargetCard>());
    constexpr int kHostagesReward = 150;  // as the template is authored
    // 150 times 1.5 is 225.
    const int rescuePays = static_cast<int>(kHostagesReward * kBonus);
    EXPECT_EQ(cards[1]->MoneyAmount(), rescuePays);
    EXPECT_EQ(Shown(cards[1], "Foot/Amount"), std::to_string(rescuePays));
    // The cast drops any fraction, so an odd reward is rounded down after the bonus: 75 would give
    // 112.
    const int nextPays = static_cast<int>(static_cast<float>(Paid(kRescue + 1)) * kBonus);
    EXPECT_EQ(Shown(cards[0], "Foot/Amount"), std::to_string(nextPays));

    RunFor(6);
    EXPECT_TRUE(GoIsShown());
    // The balance grows by the 225 on the card, and not by the reward that the manager names for
    // this contract.
    EXPECT_EQ(Preferences::GetInt("kCoins") - startCoins, rescuePays);
}

TEST_F(ContractDoneTest, TheRewardCountsDownInFiveEqualStepsAndLeavesTheRemainder)
{
    EndContract(1);
    const Ref<UIContractCard> card = Cards()[0];
    card->GetObject().SetActive(true);
    // 123 in five whole steps is 24 a step, and 123 - 5 * 24 leaves 3.
    card->Build(7, 123);
    const Ref<Text> amount = card->GetTransform().Find("Foot/Amount")->GetObject().Get<Text>();
    std::vector<std::string> shown{amount->GetText()};
    card->ReduceMoney(0.4f);
    // Sixty frames are 0.6 seconds, which outlasts the countdown of 0.4. A text is kept when it
    // differs from the last one, so the list holds each amount once, however many frames it stood.
    for (int frame = 0; frame < 60; ++frame) {
        if (amount->GetText() != shown.back()) {
            shown.push_back(amount->GetText());
        }
        RunFrames();
    }
    EXPECT_THAT(shown, testing::ElementsAre("123", "99", "75", "51", "27", "3"));
    // The remainder is never counted down to 0; its text stays at 3 and is faded out.
    EXPECT_EQ(amount->Alpha(), 0);
}

}  // namespace
}  // namespace nightjar
