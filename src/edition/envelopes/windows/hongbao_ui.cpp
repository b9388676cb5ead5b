#include "edition/envelopes/windows/hongbao_ui.h"

#include "engine/scene/object.h"

namespace nightjar::HongbaoStarter {

NIGHTJAR_CLASS(HongbaoUI);

void HongbaoUI::Describe(Type<HongbaoUI>& /*type*/) {}

void HongbaoUI::Show(Handler handler, int /*t*/)
{
    handlerBack = std::move(handler);
    GetObject().SetActive(true);
}

void HongbaoUI::Hide(bool invokeHandlerBack)
{
    GetObject().SetActive(false);
    // Cleared before it runs, since it may show this window again.
    const Handler handler = std::exchange(handlerBack, nullptr);
    if (invokeHandlerBack && handler) {
        handler();
    }
}

}  // namespace nightjar::HongbaoStarter
