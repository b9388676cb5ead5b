/*
 * Switches the red envelopes on or off once the publisher's answer is known, then opens a window
 * or lets the caller go on. CheckShowHongbao registers Decide with PlatformUtil; Decide sets
 * isEnable, which the two Show methods read.
 */
#include "edition/envelopes/hongbao_ctrl.h"

#include "edition/envelopes/hong_bao_time_ctrl.h"
#include "edition/envelopes/hongbao_data.h"
#include "edition/envelopes/platform_util.h"
#include "edition/envelopes/windows/hongbao_uis.h"
#include "edition/envelopes/windows/hongbao_win.h"
#include "edition/envelopes/windows/tixian_win.h"
#include "engine/base/log.h"
#include "levels/startup/game_start_custom.h"
#include "publisher/publishers.h"

namespace nightjar::HongbaoStarter {
namespace {

constexpr int kParametersVersion = 1;

}  // namespace

void HongbaoCtrl::CheckShowHongbao(const Handler& handlerBack)
{
    // The handler is captured by copy, because the answer may come after the caller's reference
    // has gone. Registering must come before the answer is passed on below, since it also marks
    // the parameters as not yet received.
    PlatformUtil::GetGameConfigs([handlerBack](bool result) { Decide(result, handlerBack); }, kParametersVersion);
    // Start-up asked for the parameters; if they have come already, the decision need not wait.
    if (const std::optional<bool> answer = GameStartCustom::GameParametersAnswer()) {
        PlatformUtil::onGameParamFectched(*answer);
    }
}

void HongbaoCtrl::Decide(bool result, const Handler& handlerBack)
{
    if (result) {
        const std::string value = PlatformUtil::GetGameParamValue("hbsh", "0");
        // Only an exact "1" switches them on; a blank value falls back to "0" and so means off.
        isEnable = value == "1";
        Log::Info("Red envelopes: hbsh is {}", value);
    } else {
        const std::string buyer = Publishers::B().BuyUserId();
        isEnable = buyer == "default";
        Log::Info("Red envelopes: no game parameters, buyer {}", buyer);
    }
    Log::Info("Red envelopes are {}", isEnable ? "on" : "off");
    if (isEnable) {
        HongBaoTimeCtrl::inst().StarTotalTime();
    }
    ShowHongbaoWin(handlerBack);
}

void HongbaoCtrl::ShowHongbaoWin(Handler handlerBack)
{
    // Without a window to open, the handler runs at once, so that whatever waits for it is not
    // held up.
    if (isEnable && !HongbaoData::inst().gotNewUserHongbao) {
        HongbaoUIs::inst().Show<HongbaoWin>(std::move(handlerBack), HongbaoWin::kNewUser);
    } else if (handlerBack) {
        handlerBack();
    }
}

void HongbaoCtrl::ShowTixianWin(Handler handlerBack)
{
    if (isEnable) {
        HongbaoUIs::inst().Show<TixianWin>(std::move(handlerBack), 0);
    } else if (handlerBack) {
        handlerBack();
    }
}

}  // namespace nightjar::HongbaoStarter
