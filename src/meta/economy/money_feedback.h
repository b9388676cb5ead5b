#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class OverheadText;
class Sprite;

/// Adds up over the hero's head the coins that arrive in quick succession. In a gem rush the sum stays for the level.
class MoneyFeedback : public Component {
public:
    /// The least time between two coins that are both felt, in seconds.
    static constexpr float hapticFrequency = 0.15f;

    void Flew(int amount);

    static void Describe(Type<MoneyFeedback>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<OverheadText> textRender;
    Ref<Sprite> moneyIcon;
    float forgetTime = 1;     // seconds
    float lastFlewTimer = 0;  // seconds since the last coin
    int collectedAmount = 0;
    bool isGemRush = false;
};

}  // namespace nightjar
