#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class CanvasGroup;
class Image;
class Sprite;
class Text;

/// The face of a proposal card: a background, an icon, a name and subtitle, and a description in one of two layouts,
/// with a picture or without. The texts fade together.
class UIProposalCardBase : public Component {
public:
    struct DescriptionLayout {
        Ref<Object> root;
        Ref<Text> label;
        Ref<Image> spriteImage;  // only the layout with a picture has one

        static void Describe(Type<DescriptionLayout>& type);
    };

    /// `onFinished` comes when the name has faded.
    void FadeDescription(float fadeValue, float time, std::function<void()> onFinished);
    void ShowDescription(float time, std::function<void()> onFinished = {});
    void HideDescription(float time, std::function<void()> onFinished = {});

    void BuildImages(Ref<Sprite> cardSprite, Ref<Sprite> itemSprite);
    void BuildTitleText(std::string_view nameText, std::string_view subtitleText);
    void BuildDescription(std::string_view description);
    void BuildDescriptionWithImage(std::string_view description, Ref<Sprite> descriptionImg);
    void DisableDescription();
    /// The label of the layout in use.
    Ref<Text> GetDescriptionText() const;

    Ref<CanvasGroup> Group() const { return canvasGroup; }

    static void Describe(Type<UIProposalCardBase>& type);

protected:
    UIProposalCardBase() = default;

    Ref<Image> cardImage;
    Ref<Image> itemImage;
    Ref<Text> nameField;
    Ref<Text> subtitleField;
    DescriptionLayout textOnlyDescription;
    DescriptionLayout itemDesctiption;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace nightjar
