/*
 * Runs the envelope feature inside a test game whose clock and publisher answers are set by hand,
 * from stored records up to the windows on screen. The balance and the play time live in two
 * records that are written to preferences and read back, while the control class, the window
 * registry and the tips work on shared static state. That is why tests set the enable switch
 * themselves and hide windows between cases. Publisher answers have to be in place before the call
 * that asks for them, and the clock before the call that reads the date.
 */
#include "edition/envelopes/hong_bao_time_data.h"
#include "edition/envelopes/hongbao_ctrl.h"
#include "edition/envelopes/hongbao_data.h"
#include "edition/envelopes/platform_util.h"
#include "edition/envelopes/time_data.h"
#include "edition/envelopes/windows/hong_bao_progress.h"
#include "edition/envelopes/windows/hongbao_float_tips.h"
#include "edition/envelopes/windows/hongbao_uis.h"
#include "edition/envelopes/windows/hongbao_win.h"
#include "edition/envelopes/windows/tixian_win.h"
#include "engine/platform/simulated_device.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "publisher/local/local_publishers.h"
#include "support/game_test.h"

#include <fmt/format.h>

namespace nightjar::HongbaoStarter {
namespace {

class Envelopes : public GameTest {
protected:
    Envelopes() : GameTest(WithClock()) {}

    // Static because it runs as an argument of the base constructor, before the fixture's own part
    // exists. The options carry just a pointer, so the device has to outlive the engine, which the
    // function's static object does.
    static EngineOptions WithClock()
    {
        EngineOptions options = DefaultOptions();
        options.device = &Clock();
        return options;
    }

    static SimulatedDevice& Clock()
    {
        static SimulatedDevice device;
        return device;
    }

    PublisherAnswers& Answers() { return GetGame().GetPublishers().Answers(); }
};

TEST_F(Envelopes, ARecordThatDoesNotReadIsANewOne)
{
    // The later texts fail at different depths: no JSON, JSON that is not an object, and the right
    // key with the wrong type. None may leave a half-read record behind.
    for (const std::string_view stored : {"", "not json", "[1, 2]", R"({"hongbaoAmount": "lots"})"}) {
        SCOPED_TRACE(stored);
        Preferences::SetText(HongbaoData::kKey, stored);
        const std::unique_ptr<HongbaoData> record = HongbaoData::Load();
        EXPECT_EQ(record->hongbaoAmount, 0);
        EXPECT_FALSE(record->gotNewUserHongbao);
        EXPECT_FLOAT_EQ(record->USER_HONGBAO, 8.88f);
    }
    // An unfinished object, a negative count and a fraction where whole seconds belong are refused
    // as well. The start date then reads "000", the mark of a record whose first day has not been
    // taken yet.
    for (const std::string_view stored : {"{", R"({"_timeNodes": -1})", R"({"__totleSecondTime": 1.5})"}) {
        SCOPED_TRACE(stored);
        Preferences::SetText(HongBaoTimeData::SAVE_KEY, stored);
        const std::unique_ptr<HongBaoTimeData> record = HongBaoTimeData::Load();
        EXPECT_EQ(record->_timeNodes, 0);
        EXPECT_EQ(record->totleSecondTime, 0);
        EXPECT_EQ(record->StartTimeData, "000");
    }
}

TEST_F(Envelopes, RecordsComeBackAsSaved)
{
    HongbaoData& balance = HongbaoData::inst();
    balance.hongbaoAmount = 11.88f;
    balance.gotNewUserHongbao = true;
    balance.Save();
    HongBaoTimeData& time = HongBaoTimeData::inst();
    time._timeNodes = 2;
    time.totleSecondTime = 640;
    // Called for its effect: the test assigns no date itself, yet the record read back below holds
    // today's.
    time.GetStartTime();
    time.Save();

    // Load builds a separate object from preferences, so these checks see what was stored and not
    // the values still held by inst().
    const std::unique_ptr<HongbaoData> balanceRead = HongbaoData::Load();
    EXPECT_FLOAT_EQ(balanceRead->hongbaoAmount, 11.88f);
    EXPECT_TRUE(balanceRead->gotNewUserHongbao);
    const std::unique_ptr<HongBaoTimeData> timeRead = HongBaoTimeData::Load();
    EXPECT_EQ(timeRead->_timeNodes, 2);
    EXPECT_EQ(timeRead->totleSecondTime, 640);
    EXPECT_EQ(timeRead->StartTimeData, "2024-03-09");
}

TEST_F(Envelopes, ADayBeginsAtTheFirstCheckOnALaterDate)
{
    Clock().now = LocalDate(std::chrono::year(2024) / 3 / 9) + std::chrono::hours(23);
    HongBaoTimeData record;
    EXPECT_FALSE(record.IsDataTimeSpine());
    EXPECT_EQ(record.StartTimeData, "2024-03-09");

    // 23:00 plus 59 minutes is 23:59, still the same date. Two minutes more make 00:01 on the
    // 10th, so a new day is told after barely an hour: the date counts, not 24 hours gone by. The
    // true answer also moves the start date on, hence false when asked again.
    Clock().now += std::chrono::minutes(59);
    EXPECT_FALSE(record.IsDataTimeSpine());
    Clock().now += std::chrono::minutes(2);
    EXPECT_TRUE(record.IsDataTimeSpine());
    EXPECT_EQ(record.StartTimeData, "2024-03-10");
    EXPECT_FALSE(record.IsDataTimeSpine());

    // As another locale would have written it: the day starts again from today, and the count goes on.
    record.StartTimeData = "3/10/2024 12:00:00 AM";
    EXPECT_FALSE(record.IsDataTimeSpine());
    EXPECT_EQ(record.StartTimeData, "2024-03-10");
}

TEST_F(Envelopes, ATimedEnvelopeShrinksNearTheCashOut)
{
    const TimeNodesInfo node{._time_node = "1", .second_time = 60, .mini_amount = 0.5f, .max_amount = 3};
    // The pairs sit on both sides of each step: under 25 the envelope pays max_amount, from 25 up
    // to but not including 30 it pays mini_amount, and from 30 on nothing.
    for (const auto [balance, amount] : std::initializer_list<std::pair<float, float>>{
             {0, 3}, {24.9f, 3}, {25, 0.5f}, {29.9f, 0.5f}, {30, 0}, {41, 0}}) {
        EXPECT_EQ(node.AmountFor(balance), amount) << balance;
    }
}

TEST_F(Envelopes, TheProgressTellsHoursOnlyWhenThereAreSome)
{
    // 3725 is 1 * 3600 + 2 * 60 + 5. Without a full hour the hour part is dropped, but minutes
    // stay even when they are zero.
    EXPECT_EQ(HongBaoProgress::TimeText(3725), "1时2分5秒");
    EXPECT_EQ(HongBaoProgress::TimeText(65), "1分5秒");
    EXPECT_EQ(HongBaoProgress::TimeText(0), "0分0秒");
}

TEST_F(Envelopes, TheParametersOrTheBuyerDecide)
{
    LoadObjects("Stage: {}");
    struct Case {
        bool arrived;
        std::string hbsh;
        std::string buyer;
        bool enabled;
    };
    // Once parameters have arrived, "1" enables the feature even for the buyer "none", and "0"
    // disables it even for "default". If the fetch failed, hbsh is ignored and the buyer "default"
    // is what enables it.
    for (const Case& test :
         {Case{true, "1", "none", true}, Case{true, "0", "default", false}, Case{true, " ", "default", false},
          Case{true, "", "none", false}, Case{false, "1", "none", false}, Case{false, "0", "default", true}}) {
        SCOPED_TRACE(test.hbsh + " " + test.buyer);
        Answers().gameParameters["hbsh"] = test.hbsh;
        Answers().buyUserId = test.buyer;
        HongbaoCtrl::CheckShowHongbao(nullptr);
        PlatformUtil::onGameParamFectched(test.arrived);
        EXPECT_EQ(HongbaoCtrl::isEnable, test.enabled);
        // The registry is shared by the cases, so a window opened in one must not stay for the
        // next.
        HongbaoUIs::inst().HideAll();
    }
}

TEST_F(Envelopes, AParameterAskedTooEarlyIsNotKept)
{
    Answers().gameParameters["hbsh"] = "1";
    PlatformUtil::GetGameConfigs(nullptr, 1);
    // The publisher would already answer "1", but before the fetch is reported the caller's
    // fallback comes back and nothing is cached. Caching here would fix the fallback for the whole
    // run.
    EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "0");
    EXPECT_TRUE(PlatformUtil::GameConfigs.empty());
    PlatformUtil::onGameParamFectched(true);
    EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "1");
    Answers().gameParameters["hbsh"] = "0";
    // The first value read after the fetch is kept, so a later change in the publisher's answer
    // goes unseen.
    EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "1");
}

TEST_F(Envelopes, ClaimingTheNewPlayersEnvelopeKeepsAWindowOpen)
{
    LoadObjects("Stage: {}");
    HongbaoCtrl::isEnable = true;
    int shown = 0;
    int hidden = 0;
    HongbaoUIs::onHongbaoUIShow.Add(this, [&shown] { ++shown; });
    HongbaoUIs::onHongbaoUIHide.Add(this, [&hidden] { ++hidden; });
    int handled = 0;
    HongbaoCtrl::ShowHongbaoWin([&handled] { ++handled; });
    RunFrames();
    HongbaoUIs& registry = HongbaoUIs::inst();
    ASSERT_TRUE(registry.isShowing<HongbaoWin>());
    EXPECT_EQ(Find<Text>("Envelope/Window/Amount")->GetText(), "8.88元");

    Find<HongbaoWin>("Envelope")->OnClick_ButtonClaim();
    EXPECT_FLOAT_EQ(HongbaoData::inst().hongbaoAmount, 8.88f);
    EXPECT_TRUE(HongbaoData::inst().gotNewUserHongbao);
    EXPECT_TRUE(registry.isShowing<TixianWin>());
    EXPECT_FALSE(registry.isShowing<HongbaoWin>());
    EXPECT_EQ(Find<Text>("CashOut/Window/Balance/Amount")->GetText(), "8.88元");
    // The cash-out window is registered before the envelope leaves, so the registry never falls
    // empty in between: one show event, no hide event yet. The handler has already run once for
    // the envelope and runs again when the second window closes.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(handled, 1);

    Find<TixianWin>("CashOut")->OnClick_ButtonClose();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(handled, 2);
    // Gone once claimed.
    HongbaoCtrl::ShowHongbaoWin(nullptr);
    EXPECT_FALSE(registry.isShowingAny());
}

TEST_F(Envelopes, TheRegistryAndTipsLieAboveTheOtherCanvasesWithinTheirLimits)
{
    // The registry goes one above the highest other canvas, but stays within 1001 and 10000. The
    // backdrop goes one above whatever is then highest and the tip one above that, up to 32767.
    // With 4000 this gives 4001, 4002 and 4003; with 32766 backdrop and tip both end at 32767.
    const struct {
        int other;
        int registry;
        int backdrop;
        int tip;
    } cases[] = {
        {20000, 10000, 20001, 20002}, {32766, 10000, 32767, 32767}, {0, 1001, 1002, 1003}, {4000, 4001, 4002, 4003}};
    for (const auto& [other, registry, backdrop, tip] : cases) {
        SCOPED_TRACE(other);
        LoadObjects(fmt::format("Other: {{use: kit/canvas, components: {{Canvas: {{sortingOrder: {}}}}}}}", other));
        const Ref<Canvas> canvas = HongbaoUIs::inst().Get<Canvas>();
        RunFrames();
        EXPECT_EQ(canvas->SortingOrder(), registry);

        HongbaoFloatTips::Show("tip", 2);
        const Ref<Transform> shown = Find<Transform>("Tip");
        EXPECT_EQ(shown->Get<Canvas>()->SortingOrder(), tip);
        EXPECT_EQ(shown->Find("../Backdrop")->Get<Canvas>()->SortingOrder(), backdrop);
    }
}

TEST_F(Envelopes, CashingOutNeverPaysWhateverTheBalance)
{
    LoadObjects("Stage: {}");
    HongbaoCtrl::isEnable = true;
    // Balances under, at and over 30 get the same message and are left unchanged.
    for (const auto [balance, shown] : std::initializer_list<std::pair<float, std::string_view>>{
             {8.88f, "8.88元"}, {30, "30.00元"}, {45.5f, "45.50元"}}) {
        SCOPED_TRACE(balance);
        HongbaoData::inst().hongbaoAmount = balance;
        HongbaoCtrl::ShowTixianWin(nullptr);
        EXPECT_EQ(Find<Text>("CashOut/Window/Balance/Amount")->GetText(), shown);
        EXPECT_EQ(Find<Text>("CashOut/Window/Option/Label")->GetText(), "30元");
        EXPECT_EQ(Find<Text>("CashOut/Window/Note")->GetText(), "余额满30元即可提现");

        Find<TixianWin>("CashOut")->OnClick_ButtonTixian();
        EXPECT_EQ(Find<Text>("Tip/Message")->GetText(), "余额不足30元");
        EXPECT_FLOAT_EQ(HongbaoData::inst().hongbaoAmount, balance);
        // The tip is still there after 1.9 seconds and gone by 2.6.
        RunFor(1.9f);
        EXPECT_TRUE(Find("Tip/Message"));
        RunFor(0.7f);
        EXPECT_FALSE(Find("Tip/Message"));
        HongbaoUIs::inst().HideAll();
    }
}

TEST_F(Envelopes, TheExplanationPageEncodesTheApplication)
{
    Answers().appId = "night jar&x=1";
    // Left as it is, the & would end the appid value and start another query parameter.
    EXPECT_EQ(TixianWin::ExplanationAddress(), "https://publisher.example.com/tx/txsm.html?appid=night%20jar%26x%3D1");
}

}  // namespace
}  // namespace nightjar::HongbaoStarter
