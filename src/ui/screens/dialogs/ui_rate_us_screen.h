#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Button;

/// Asks for a rating, once for each installation. The publisher's prompt does the asking, so the screen closes in the
/// same call that opens it.
class UIRateUsScreen : public Component {
public:
    Event<> EventClose;

    /// `EventClose` has been raised by the time it returns.
    void ShowRatePopup();
    void Appear();
    void Fade();
    void OnRateUs();

    static bool IsRateShown();
    static void SetRateShown(bool shown);

    static void Describe(Type<UIRateUsScreen>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> closeButton;
    Ref<Button> rateUsButton;
};

}  // namespace nightjar
