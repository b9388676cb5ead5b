#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "ui/shell/ui_node.h"
#include <functional>
#include <string>

namespace nightjar {

class Image;
class Rectangle;
class Sprite;
class Text;

/// Says how much of the level's goal is left. It slides in when play starts, and its number ends as a tick or a skull.
class UIGoalCounter : public UINode {
public:
    /// Takes the place where it stands as its home.
    void Init();
    /// Does nothing while it is active.
    void Appear() override;
    void Fade() override;
    void Hide();

    void SetSprite(Ref<Sprite> goalSprite);
    void SetCounterText(const std::string& text);
    /// Pops the number.
    void StartTextAnim(std::function<void()> onEnd = {});
    void TickAppears();
    void SkullAppears();
    void StartBlinking();
    void StopBlinking();

    static void Describe(Type<UIGoalCounter>& type);

private:
    static constexpr float blinkPeriod = 0.33f;  // seconds

    void OnWake() override;
    void OnDisable() override;

    Vec2 HiddenPosition() const { return startAnchoredPosition + Vec2(hidePositionX, 0); }
    Routine Blink();

    Ref<Image> iconImage;
    Ref<Text> counterText;
    Ref<Image> tickImage;
    Ref<Sprite> skull;
    Color blinkColor;
    float animationTime = 1;  // seconds
    float hidePositionX = -300;
    Color initialColor;
    Ref<Rectangle> rectTransform;
    Vec2 startAnchoredPosition;
};

}  // namespace nightjar
