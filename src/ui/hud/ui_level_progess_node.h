#pragma once

#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "ui/hud/ui_level_progess_level_icon.h"

namespace nightjar {

class CanvasGroup;
class LevelPack;
class Rectangle;
class Text;

/// The bar that shows the way through a contract: an icon for each level, and the boss's portrait for the last.
class UILevelProgessNode : public Component {
public:
    /// `blinkingLast` marks the current level, as just passed if `transitionToRed`; `blinkingPrev` shows the passed
    /// ones as at stake.
    void Build(Ref<LevelPack> pack, int currentPack, int currentLevel, bool blinkingLast, bool blinkingPrev,
               bool transitionToRed);
    /// After a `finished` level it appears large, lower down, before it takes its place.
    void Fade(bool appear, bool finished);

    // These two leave alone the levels that are still to come.
    void ChangeColors(Color blinkingColor, Color passedColor);
    void ChangeState(UILevelProgessLevelIcon::State newState, float startTimerValue);

    /// In the world; zero if there is no such icon.
    Vec3 GetElementPosition(int i) const;

    static void Describe(Type<UILevelProgessNode>& type);

private:
    void ShowHeader(int levels, int currentPack);
    /// Puts the icons before the portrait, and places them now, for whoever asks where they are in this frame.
    void CloseRow();
    void FadeGroup(float from, float to, float seconds);
    Routine PopIn();

    Ref<UILevelProgessLevelIcon> iconPrefab;
    Ref<Rectangle> iconsLayout;
    Ref<Image> portraitIcon;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> contractNHighLevels;  // the header of a long pack
    Ref<Text> contractNLowLevels;
    Ref<Text> contractN;
    List<Ref<UILevelProgessLevelIcon>> icons;
};

}  // namespace nightjar
