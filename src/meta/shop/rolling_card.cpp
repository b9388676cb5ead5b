/*
 * Fills a card from one item and fades that item's name in or out. Setup uses the three widgets
 * and the background asset without testing them, so their references must be in place first. The
 * fades change only the name's alpha, leaving background and icon as they are.
 */
#include "meta/shop/rolling_card.h"

#include "engine/content/type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/items/player_item.h"
#include "meta/shop/rolling_card_background_so.h"

namespace nightjar {

NIGHTJAR_CLASS(RollingCard);

void RollingCard::Describe(Type<RollingCard>& type)
{
    type.Field("backImg", &RollingCard::backImg).Required();
    type.Field("cardIconImg", &RollingCard::cardIconImg).Required();
    type.Field("descriptionText", &RollingCard::descriptionText).Required();
    type.Field("descriptionTextFadeInDuration", &RollingCard::descriptionTextFadeInDuration);
    type.Field("descriptionTextFadeOutDuration", &RollingCard::descriptionTextFadeOutDuration);
    type.Field("rollingCardBackgroundData", &RollingCard::rollingCardBackgroundData).Required();
    type.Field("canvasGroup", &RollingCard::canvasGroup);
    type.Field("item", &RollingCard::item);
}

// A null item is allowed and gives an empty card: default background, no icon and no name. The
// alpha of the name is not touched here.
void RollingCard::Setup(Ref<PlayerItem> newItem)
{
    item = newItem;
    backImg->SetSprite(rollingCardBackgroundData->GetCorrectBackgroundForItem(item.Get()));
    cardIconImg->SetSprite(item ? item->GetSprite() : nullptr);
    descriptionText->SetText(item ? item->ItemName() : "");
}

void RollingCard::ShowDescription(std::function<void()> onFinished)
{
    descriptionText->TweenAlpha(1, descriptionTextFadeInDuration).OnComplete(std::move(onFinished));
}

void RollingCard::HideDescription(std::function<void()> onFinished)
{
    descriptionText->TweenAlpha(0, descriptionTextFadeOutDuration).OnComplete(std::move(onFinished));
}

}  // namespace nightjar
