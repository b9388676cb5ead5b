#include "engine/prefs/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "levels/flow/level_end_functions.h"
#include "levels/progression/level_manager.h"
#include "playtest/level_entry.h"
#include "support/in_level_test.h"
#include "ui/screens/contract/ui_contract_card.h"
#include "ui/screens/contract/ui_new_boss_kill_screen.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {
namespace {

/// Contracts 1 to 4 lie in the office, contract 5 alone in the yard, and then the office comes round again.
class ContractDoneTest : public InLevelTest {
protected:
    static constexpr int kLastInOffice = 4;

    ContractDoneTest()
    {
        AddFile("test/yard", "{class: LocationSettings, locationSprite: kit/icons/Star}");
        AddFile("contracts/flow", R"(
            class: PacksFlow
            tutorLocationPack: {location: locations/office, packsForLocation: [contracts/tutorial]}
            cycleLocationPacks:
              - location: locations/office
                packsForLocation: [contracts/night_shift, contracts/night_shift, contracts/night_shift,
                                   contracts/night_shift]
              - {location: test/yard, packsForLocation: [contracts/night_shift]})");
    }

    /// At the end of the last level of this contract, whose progress has been saved.
    void EndContract(int pack)
    {
        playtest::SavePosition(pack, 5);
        Enter("levels/hero_yard");
        LevelManager::Instance()->SaveIncrementedLevel();
        screen = Find<UINewBossKillScreen>("ContractDone");
        screen->EventClose.Add(this, [this] { ++closes; });
        startCoins = Preferences::GetInt("kCoins");
        screen->Appear(false);
        RunFrames();
    }

    List<Ref<UIContractCard>> Cards() const
    {
        return Find("ContractDone/panel")->Get<Rectangle>()->GetAllInChildren<UIContractCard>(Inactive::Include);
    }

    static std::string Shown(const Ref<UIContractCard>& card, std::string_view part)
    {
        return card->GetTransform().Find(part)->GetObject().Get<Text>()->GetText();
    }

    static bool GoIsShown() { return Find("ContractDone/Go")->IsActive(); }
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
        spread.push_back(std::round(card->BaseTransform()->AnchoredPosition().x));
    }
    EXPECT_THAT(spread, testing::ElementsAre(400, 133, -133, -400));
    EXPECT_EQ(Shown(cards[0], "Header/Contract"), "CONTRACT 4");

    RunFor(6);
    EXPECT_EQ(Preferences::GetInt("kCoins") - startCoins, Paid(1));
    EXPECT_TRUE(GoIsShown());
    EXPECT_FALSE(cards[3]->GetObject().IsActiveSelf());  // it has gone into the bar
    const auto baseColor = [&](int i) { return cards[i]->Get<Image>()->GetColor(); };
    EXPECT_EQ(baseColor(2), Color::White);
    EXPECT_NE(baseColor(1), Color::White);
    EXPECT_NE(baseColor(0), Color::White);
    EXPECT_EQ(LevelManager::Instance()->CurrentPackNumber(), 1);
    EXPECT_FALSE(LevelEndFunctions::Instance()->levelIncreased);

    const Ref<UIButton> go = Find<UIButton>("ContractDone/Go");
    go->FakeClick();
    go->FakeClick();
    EXPECT_EQ(closes, 1);
}

TEST_F(ContractDoneTest, ALocationOfOneContractEndsWithTheWayOnInsteadOfUnlockingForEver)
{
    EndContract(kLastInOffice);
    ASSERT_EQ(Cards().Count(), 1);
    EXPECT_EQ(Cards()[0]->BaseTransform()->AnchoredPosition().x, 0);

    RunFor(8);
    EXPECT_TRUE(GoIsShown());
    EXPECT_TRUE(LevelEndFunctions::Instance()->levelIncreased);
    EXPECT_EQ(LevelManager::Instance()->CurrentPackNumber(), kLastInOffice + 1);
    const List<Ref<UIContractCard>> cards = Cards();
    ASSERT_EQ(cards.Count(), 1);
    EXPECT_EQ(Shown(cards[0], "Header/Contract"), "CONTRACT 5");
    EXPECT_EQ(cards[0]->BaseTransform()->AnchoredPosition(),
              Find<Rectangle>("ContractDone/panel/Center")->AnchoredPosition());

    // It stays there, and the new location's contract is not paid as well.
    RunFor(8);
    EXPECT_TRUE(GoIsShown());
    EXPECT_EQ(Cards()[0], cards[0]);
    EXPECT_EQ(Preferences::GetInt("kCoins") - startCoins, Paid(kLastInOffice));
}

TEST_F(ContractDoneTest, TheRewardCountsDownInFiveEqualStepsAndLeavesTheRemainder)
{
    EndContract(1);
    const Ref<UIContractCard> card = Cards()[0];
    card->GetObject().SetActive(true);
    card->Build(7, 123);
    const Ref<Text> amount = card->GetTransform().Find("Foot/Amount")->GetObject().Get<Text>();
    std::vector<std::string> shown{amount->GetText()};
    card->ReduceMoney(0.4f);
    for (int frame = 0; frame < 60; ++frame) {
        if (amount->GetText() != shown.back()) {
            shown.push_back(amount->GetText());
        }
        RunFrames();
    }
    EXPECT_THAT(shown, testing::ElementsAre("123", "99", "75", "51", "27", "3"));
    EXPECT_EQ(amount->Alpha(), 0);
}

}  // namespace
}  // namespace nightjar
