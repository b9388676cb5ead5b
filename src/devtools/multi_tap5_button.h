#pragma once

#include "engine/ui/button.h"

namespace nightjar {

/// A button that acts only on the fifth of five quick taps; a pause of more than half a second starts the count again.
/// Its click opens the publisher's page for developers.
class MultiTap5Button : public Button {
public:
    static constexpr int RequiredTapCount = 5;
    static constexpr float ResetTime = 0.5f;  // seconds of real time

    void OnPointerClick(const Pointer& pointer) override;
    void OnClick();

    static void Describe(Type<MultiTap5Button>& type);

private:
    float _lastTap = 0;
    int _tapCount = 0;
};

}  // namespace nightjar
