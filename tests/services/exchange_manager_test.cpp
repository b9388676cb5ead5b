/*
 * Wakes the exchange manager in a small scene and checks its daily entry flag and its spending of
 * energy. Each load creates a new manager, which compares the stored date with the device's and
 * then stores today's. The energy test spends through the manager and follows the announcements,
 * the notice on screen and the saved counters.
 */
#include "engine/ui/text.h"
#include "services/edition/exchange_manager.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

class ExchangeManagerTest : public GameTest {
protected:
    // Can be called repeatedly; whatever a test stores beforehand is what the new manager finds.
    void Wake()
    {
        LoadObjects(R"(
            Exchange: {components: {ExchangeManager: {popUpNotificator: /Notices, notEnoughEnergy: exchange_no_energy}}}
            Notices: {use: interface/widgets/notificator})");
    }
};

TEST_F(ExchangeManagerTest, OnlyTheFirstWakeOfADayIsItsFirstEntry)
{
    const std::string today = FormatDate(Device::Today());
    const std::string yesterday = FormatDate(Device::Today() - std::chrono::days(1));
    // Any stored text other than today's date counts as a first entry, even one that is no date.
    // Whichever it was, today's date is stored afterwards.
    for (const auto& [stored, first] : {std::pair(yesterday, true), {today, false}, {"next week", true}}) {
        Preferences::SetText("lastTimeEnterGameToday", stored);
        Wake();
        EXPECT_EQ(ExchangeManager::IsFirstTimeEnterGameToday, first) << stored;
        EXPECT_EQ(Preferences::GetText("lastTimeEnterGameToday"), today);
    }
}

TEST_F(ExchangeManagerTest, EnergyIsSpentOnlyWhenThereIsEnoughAndEitherCounterAnnouncesItself)
{
    Wake();
    std::vector<int> announced;
    ExchangeManager::OnEnergyChanged.Add(this, [&](int value) { announced.push_back(value); });
    int paid = 0;
    ExchangeManager::SetReviveCount(3);
    ExchangeManager::SetEnergyAmount(7);
    // The first payment takes 5 from 7 and leaves 2. The second finds too little, so it runs no
    // callback, shows the notice and announces nothing. The 3 comes from the revive counter, which
    // shares the event.
    ExchangeManager::instance->ConsumeEnergy(5, [&] { ++paid; });
    ExchangeManager::instance->ConsumeEnergy(5, [&] { ++paid; });

    EXPECT_EQ(paid, 1);
    const List<Ref<Text>> notices = Find("Notices")->GetAllInChildren<Text>();
    ASSERT_EQ(notices.Count(), 1);
    EXPECT_EQ(notices[0]->GetText(), "NOT ENOUGH ENERGY!");
    EXPECT_THAT(announced, testing::ElementsAre(3, 7, 2));
    EXPECT_EQ(Preferences::GetInt("zuka_ReviveCount"), 3);
    EXPECT_EQ(Preferences::GetInt("EnergyAmount"), 2);
}

}  // namespace
}  // namespace nightjar
