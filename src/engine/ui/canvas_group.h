#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace nightjar {

/// Fades, locks or makes untouchable all that is in and under its object. Groups inside groups combine.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }

    /// While off, the controls in it do not act.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }

    /// While off, touches pass through it. An alpha of 0 alone does not let them.
    bool CatchesPointer() const { return catchesPointer; }
    void SetCatchesPointer(bool catches) { catchesPointer = catches; }

    Tween TweenAlpha(float to, float seconds);

    static void Describe(Type<CanvasGroup>& type);

private:
    float alpha = 1;
    bool interactable = true;
    bool catchesPointer = true;
};

}  // namespace nightjar
