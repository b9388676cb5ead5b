#include "edition/envelopes/windows/tixian_win.h"

#include "edition/envelopes/hongbao_data.h"
#include "edition/envelopes/windows/hongbao_float_tips.h"
#include "edition/envelopes/windows/hongbao_uis.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "publisher/build_settings.h"
#include "publisher/publishers.h"

namespace nightjar::HongbaoStarter {
namespace {

constexpr float kTipSeconds = 2;

}  // namespace

NIGHTJAR_CLASS(TixianWin);

void TixianWin::Describe(Type<TixianWin>& type)
{
    type.Extends<HongbaoUI>();
    type.Field("txtAmount", &TixianWin::txtAmount).Required();
    type.Field("txtUserId", &TixianWin::txtUserId).Required();
    type.Field("txtTixianJine", &TixianWin::txtTixianJine).Required();
    type.Field("txtDesc", &TixianWin::txtDesc).Required();
    type.Field("btnJine", &TixianWin::btnJine).Required();
    type.Method("OnClick_ButtonClose", &TixianWin::OnClick_ButtonClose);
    type.Method("OnClick_ButtonSugg", &TixianWin::OnClick_ButtonSugg);
    type.Method("OnClick_ButtonDesc", &TixianWin::OnClick_ButtonDesc);
    type.Method("OnClick_ButtonTixian", &TixianWin::OnClick_ButtonTixian);
}

void TixianWin::Show(Handler handler, int t)
{
    HongbaoUI::Show(std::move(handler), t);
    txtAmount->SetText(FormatNumber("{0:0.00}元", HongbaoData::inst().hongbaoAmount));
    txtUserId->SetText("用户ID：" + Publishers::B().AccountNumber());
    btnJine->SetOn(true);
    txtTixianJine->SetText(FormatNumber("{0:0.##}元", HongbaoData::TIXIAN_CASH));
    txtDesc->SetText(FormatNumber("余额满{0:0.##}元即可提现", HongbaoData::TIXIAN_CASH));
}

void TixianWin::OnClick_ButtonClose()
{
    HongbaoUIs::inst().Hide(Ref<HongbaoUI>(this));
}

void TixianWin::OnClick_ButtonSugg()
{
    Publishers::B().OpenFeedback();
}

void TixianWin::OnClick_ButtonDesc()
{
    Publishers::B().OpenWebPage(ExplanationAddress(), "提现说明");
}

std::string TixianWin::ExplanationAddress()
{
    return BuildSettings::Get().explanationHost + "/tx/txsm.html?appid=" + PercentEncode(Publishers::B().AppId());
}

void TixianWin::OnClick_ButtonTixian()
{
    HongbaoFloatTips::Show(FormatNumber("余额不足{0:0.##}元", HongbaoData::TIXIAN_CASH), kTipSeconds);
}

}  // namespace nightjar::HongbaoStarter
