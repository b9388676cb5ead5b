/*
 * Fills the parts shared by proposal cards and fades their texts in and out. A description uses
 * one of two layouts, plain text or text with a picture, and the builders switch one on and the
 * other off. Whether the root of `itemDesctiption` is active is the sole record of that choice;
 * the fade and GetDescriptionText both read it, so build the description before using them.
 */
#include "meta_screens/proposal/ui_proposal_card_base.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nightjar {

void UIProposalCardBase::DescriptionLayout::Describe(Type<DescriptionLayout>& type)
{
    type.Field("root", &DescriptionLayout::root).Required();
    type.Field("label", &DescriptionLayout::label).Required();
    // Not required here because both layouts share this type and the plain one can do without a
    // picture.
    type.Field("spriteImage", &DescriptionLayout::spriteImage);
}

void UIProposalCardBase::Describe(Type<UIProposalCardBase>& type)
{
    type.Field("cardImage", &UIProposalCardBase::cardImage).Required();
    type.Field("itemImage", &UIProposalCardBase::itemImage).Required();
    type.Field("nameField", &UIProposalCardBase::nameField).Required();
    type.Field("subtitleField", &UIProposalCardBase::subtitleField).Required();
    type.Field("textOnlyDescription", &UIProposalCardBase::textOnlyDescription).Required();
    type.Field("itemDesctiption", &UIProposalCardBase::itemDesctiption).Required();
    type.Field("canvasGroup", &UIProposalCardBase::canvasGroup).Required();
    // Asks for the picture in the one layout that needs it: the fade and BuildDescriptionWithImage
    // use it without a null check.
    type.Rule([](const UIProposalCardBase& card, Complaints& complaints) {
        if (!card.itemDesctiption.spriteImage) {
            complaints.emplace_back("the description with a picture needs its spriteImage");
        }
    });
}

// `onFinished` hangs on the name's tween alone, so it is run once; the other tweens take the same
// time. The pictures of the card and the item are not faded.
void UIProposalCardBase::FadeDescription(float fadeValue, float time, std::function<void()> onFinished)
{
    nameField->TweenAlpha(fadeValue, time).OnComplete(std::move(onFinished));
    subtitleField->TweenAlpha(fadeValue, time);
    if (itemDesctiption.root->IsActiveSelf()) {
        itemDesctiption.label->TweenAlpha(fadeValue, time);
        itemDesctiption.spriteImage->TweenAlpha(fadeValue, time);
    } else {
        textOnlyDescription.label->TweenAlpha(fadeValue, time);
    }
}

void UIProposalCardBase::ShowDescription(float time, std::function<void()> onFinished)
{
    FadeDescription(1, time, std::move(onFinished));
}

void UIProposalCardBase::HideDescription(float time, std::function<void()> onFinished)
{
    FadeDescription(0, time, std::move(onFinished));
}

void UIProposalCardBase::BuildImages(Ref<Sprite> cardSprite, Ref<Sprite> itemSprite)
{
    cardImage->SetSprite(cardSprite);
    itemImage->SetSprite(itemSprite);
}

void UIProposalCardBase::BuildTitleText(std::string_view nameText, std::string_view subtitleText)
{
    nameField->SetText(nameText);
    subtitleField->SetText(subtitleText);
}

// Sets the text and the active layout but no alpha, so after HideDescription it takes
// ShowDescription to fade the texts back in.
void UIProposalCardBase::BuildDescription(std::string_view description)
{
    textOnlyDescription.root->SetActive(true);
    textOnlyDescription.label->SetText(description);
    itemDesctiption.root->SetActive(false);
}

void UIProposalCardBase::BuildDescriptionWithImage(std::string_view description, Ref<Sprite> descriptionImg)
{
    itemDesctiption.root->SetActive(true);
    itemDesctiption.label->SetText(description);
    itemDesctiption.spriteImage->SetSprite(descriptionImg);
    textOnlyDescription.root->SetActive(false);
}

// The name and subtitle stay. With both roots off, the fade and GetDescriptionText fall back to
// the plain label.
void UIProposalCardBase::DisableDescription()
{
    textOnlyDescription.root->SetActive(false);
    itemDesctiption.root->SetActive(false);
}

Ref<Text> UIProposalCardBase::GetDescriptionText() const
{
    return itemDesctiption.root->IsActiveSelf() ? itemDesctiption.label : textOnlyDescription.label;
}

}  // namespace nightjar
