#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace nightjar {

class Sprite;
class SpriteRenderer;
class WorldText;

/// A few words over the hero, with or without an icon, that rise and fade when their time is up. They give way only to
/// a text of the same priority or a higher one.
class OverheadText : public Component {
public:
    void SetText(int textPriority, const std::string& text, Color color, float existTime);
    void SetTextWithIcon(int textPriority, const std::string& text, Color color, Ref<Sprite> iconSprite,
                         float existTime);
    void Clear();
    Ref<Transform> GetIconTransform() const;
    void HideForever(bool hide);

    static void Describe(Type<OverheadText>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Transform& Holder() const;

    Ref<WorldText> textMesh;  // its parent is what rises
    Ref<SpriteRenderer> icon;
    float fadeTime = 0;  // the last seconds of a text's life
    float upShiftHeight = 0;

    int priority = 0;
    float existTimer = 0;
    bool withIcon = false;
    float textDefaultLocalY = 0;
};

}  // namespace nightjar
