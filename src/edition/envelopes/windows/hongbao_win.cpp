#include "edition/envelopes/windows/hongbao_win.h"

#include "edition/envelopes/hong_bao_time_ctrl.h"
#include "edition/envelopes/hongbao_data.h"
#include "edition/envelopes/windows/hongbao_uis.h"
#include "edition/envelopes/windows/tixian_win.h"
#include "engine/text/number_text.h"
#include "engine/ui/text.h"

namespace nightjar::HongbaoStarter {

NIGHTJAR_CLASS(HongbaoWin);

void HongbaoWin::Describe(Type<HongbaoWin>& type)
{
    type.Extends<HongbaoUI>();
    type.Field("txtAmount", &HongbaoWin::txtAmount).Required();
    type.Field("title", &HongbaoWin::title).Required();
    type.Field("_timeData", &HongbaoWin::_timeData).Required();
    type.Method("OnClick_ButtonClaim", &HongbaoWin::OnClick_ButtonClaim);
}

void HongbaoWin::Show(Handler handler, int t)
{
    HongbaoUI::Show(std::move(handler), t);
    _hongbaoIns = HongbaoData::inst();
    if (t == kNewUser) {
        isnew = true;
        title->SetText("新人红包");
        _show_hongbao = HongbaoData::NEW_USER_HONGBAO;
        txtAmount->SetText(FormatNumber("{0:0.00}元", _show_hongbao));
        return;
    }
    isnew = false;
    _node = HongBaoTimeCtrl::inst().TimeNodes();
    if (_node >= _timeData->_listTimeNodes.Count()) {
        Hide(true);
        return;
    }
    title->SetText("奖励红包");
    info = _timeData->_listTimeNodes[_node];
    _show_hongbao = info.AmountFor(_hongbaoIns->hongbaoAmount);
    _hongbaoIns->USER_HONGBAO = _show_hongbao;
    txtAmount->SetText(FormatNumber("{0:0.0}元", _show_hongbao));
}

void HongbaoWin::OnClick_ButtonClaim()
{
    _hongbaoIns->hongbaoAmount += _show_hongbao;
    _hongbaoIns->gotNewUserHongbao = true;
    _hongbaoIns->Save();

    // The cash-out window runs the same handler again when it closes.
    HongbaoUIs& registry = HongbaoUIs::inst();
    registry.Show<TixianWin>(handlerBack, 0);
    registry.Hide(Ref<HongbaoUI>(this));
    if (!isnew) {
        HongBaoTimeCtrl& timer = HongBaoTimeCtrl::inst();
        timer.SetTimeNodes(timer.TimeNodes() + 1);
    }
}

}  // namespace nightjar::HongbaoStarter
