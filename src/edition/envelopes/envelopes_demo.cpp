/*
 * Drives the red envelopes from a small scene: starting it runs the usual check, and the
 * registered methods repeat the check, open a window, show a tip or clear the preferences. The
 * windows' opening and closing are followed in the log.
 */
#include "edition/envelopes/envelopes_demo.h"

#include "edition/envelopes/hongbao_ctrl.h"
#include "edition/envelopes/windows/hongbao_float_tips.h"
#include "edition/envelopes/windows/hongbao_uis.h"
#include "engine/base/log.h"
#include "engine/prefs/preferences.h"

#include <array>

namespace nightjar::HongbaoStarter {
namespace {

constexpr float kTipSeconds = 2;
constexpr std::array<std::string_view, 3> kSampleTips{"余额不足30元", "领取成功", "明天再来"};

void Closed()
{
    Log::Info("The red envelopes' window has closed");
}

}  // namespace

NIGHTJAR_CLASS(Test);

void Test::Describe(Type<Test>& type)
{
    type.Method("DeleteAllPrefs", &Test::DeleteAllPrefs);
    type.Method("CheckAgain", &Test::CheckAgain);
    type.Method("ShowTixian", &Test::ShowTixian);
    type.Method("ShowTip", &Test::ShowTip);
}

void Test::OnStart()
{
    // Both listeners are added before the first check, so a window that the check opens is logged
    // too.
    HongbaoUIs::onHongbaoUIShow.Add(this, [] { Log::Info("A red envelopes' window opens"); });
    HongbaoUIs::onHongbaoUIHide.Add(this, [] { Log::Info("The last red envelopes' window closes"); });
    HongbaoCtrl::CheckShowHongbao(Closed);
}

void Test::DeleteAllPrefs()
{
    // The store writes at the end of this frame.
    Preferences::DeleteAll();
}

void Test::CheckAgain()
{
    HongbaoCtrl::CheckShowHongbao(Closed);
}

void Test::ShowTixian()
{
    HongbaoCtrl::ShowTixianWin(Closed);
}

void Test::ShowTip()
{
    HongbaoFloatTips::Show(std::string(kSampleTips[nextTip]), kTipSeconds);
    // Wraps round after the last tip: (2 + 1) % 3 = 0.
    nextTip = (nextTip + 1) % static_cast<int>(kSampleTips.size());
}

}  // namespace nightjar::HongbaoStarter
