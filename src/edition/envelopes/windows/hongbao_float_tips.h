#pragma once

#include "engine/scene/component.h"

namespace nightjar {
class Canvas;
class CanvasGroup;
class Text;
}  // namespace nightjar

namespace nightjar::HongbaoStarter {

/// A short message over everything, on a backdrop of its own, that rises and fades after a while. Each is a new
/// object, and several may show at once.
class HongbaoFloatTips : public Component {
public:
    static void Show(const std::string& msg, float delayHideSeconds);

    static void Describe(Type<HongbaoFloatTips>& type);

private:
    static constexpr std::string_view kTemplate = "edition/HongbaoStarterFloatTipCanvas";

    void OnWake() override;
    Routine HideAfter(float seconds);

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> txtMsg;
    Ref<Canvas> mask;
    Ref<CanvasGroup> canvasGroupMask;
};

}  // namespace nightjar::HongbaoStarter
