#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class CanvasGroup;
class Image;
class PlayerItem;
class RollingCardBackgroundSO;
class Text;

/// A plain item card: a background by the item's kind, its icon and its name, which fades in and out.
class RollingCard : public Component {
public:
    void Setup(Ref<PlayerItem> newItem);
    void ShowDescription(std::function<void()> onFinished = {});
    void HideDescription(std::function<void()> onFinished = {});

    Ref<PlayerItem> Item() const { return item; }
    Ref<CanvasGroup> Group() const { return canvasGroup; }

    static void Describe(Type<RollingCard>& type);

private:
    Ref<Image> backImg;
    Ref<Image> cardIconImg;
    Ref<Text> descriptionText;
    float descriptionTextFadeInDuration = 0.3f;  // seconds
    float descriptionTextFadeOutDuration = 0.3f;
    Ref<RollingCardBackgroundSO> rollingCardBackgroundData;
    Ref<CanvasGroup> canvasGroup;
    Ref<PlayerItem> item;
};

}  // namespace nightjar
