#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// A plainer request for a rating, which stays open until it is answered. Only content calls it.
class UICustomRateUs : public Component {
public:
    void ShowRatePopup();
    void Appear();
    void RateUs();
    void NoRate();
    void Fade();

    static bool isRateShown();
    static void SetRateShown(bool shown);

    static void Describe(Type<UICustomRateUs>& type);
};

}  // namespace nightjar
