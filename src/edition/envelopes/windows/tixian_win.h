#pragma once

#include "edition/envelopes/windows/hongbao_ui.h"

namespace nightjar {
class Text;
class Toggle;
}  // namespace nightjar

namespace nightjar::HongbaoStarter {

/// The cash-out window: the balance, the player's account and the amount that could be drawn. Drawing it never pays;
/// it only says that the balance falls short.
class TixianWin : public HongbaoUI {
public:
    void Show(Handler handler, int t) override;

    void OnClick_ButtonClose();
    void OnClick_ButtonSugg();
    void OnClick_ButtonDesc();
    void OnClick_ButtonTixian();

    /// The page that explains cashing out, on the host that the build names.
    static std::string ExplanationAddress();

    static void Describe(Type<TixianWin>& type);

private:
    Ref<Text> txtAmount;
    Ref<Text> txtUserId;
    Ref<Text> txtTixianJine;
    Ref<Text> txtDesc;
    Ref<Toggle> btnJine;
};

}  // namespace nightjar::HongbaoStarter
