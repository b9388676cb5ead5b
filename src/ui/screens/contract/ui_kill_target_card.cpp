/*
 * Fills a contract card for one target: the base class takes the contract number and the amount,
 * and this class adds the location picture, the boss picture and his name.
 */
#include "ui/screens/contract/ui_kill_target_card.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nightjar {

NIGHTJAR_CLASS(UIKillTargetCard);

void UIKillTargetCard::Describe(Type<UIKillTargetCard>& type)
{
    type.Extends<UIContractCard>();
    type.Field("locationImage", &UIKillTargetCard::locationImage).Required();
    type.Field("fullSizeBossImage", &UIKillTargetCard::fullSizeBossImage).Required();
    type.Field("bossNameText", &UIKillTargetCard::bossNameText).Required();
}

void UIKillTargetCard::Build(int contractNumber, int amount, const std::string& bossName, Ref<Sprite> locationIcon,
                             Ref<Sprite> fullSizeBoss)
{
    // The three references below are used without a null test, so they have to be filled before
    // this is called.
    UIContractCard::Build(contractNumber, amount);
    locationImage->SetSprite(locationIcon);
    fullSizeBossImage->SetSprite(fullSizeBoss);
    bossNameText->SetText(bossName);
}

}  // namespace nightjar
