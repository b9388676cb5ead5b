/*
 * Opens the cash-out window from a button and shrinks that button to nothing while the red
 * envelopes are off.
 */
#include "edition/envelopes/windows/button_tixian.h"

#include "edition/envelopes/hongbao_ctrl.h"
#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"

namespace nightjar::HongbaoStarter {

NIGHTJAR_CLASS(ButtonTixian);

void ButtonTixian::Describe(Type<ButtonTixian>& type)
{
    type.Rule(&ButtonTixian::Check);
}

void ButtonTixian::Check(Complaints& complaints) const
{
    if (!Get<Button>()) {
        complaints.emplace_back("ButtonTixian belongs on a button");
    }
}

void ButtonTixian::OnStart()
{
    // Must be read before the first OnFrame, which may set the scale to zero.
    initScale = GetTransform().LocalScale();
    const Ref<Button> button = Get<Button>();
    button->EventClick.Clear();
    button->EventClick.Add(this, &ButtonTixian::OnClickButton);
}

void ButtonTixian::OnFrame()
{
    // Set afresh each frame, because isEnable can change after the button has started, when the
    // publisher's answer arrives.
    GetTransform().SetLocalScale(HongbaoCtrl::isEnable ? initScale : Vec3{});
}

void ButtonTixian::OnClickButton()
{
    HongbaoCtrl::ShowTixianWin([] { Log::Info("The cash-out window has closed"); });
}

}  // namespace nightjar::HongbaoStarter
