/*
 * Fills the card's face from an item, or blanks it when there is none. Build stores the item
 * first, then sets the pictures and titles, and last picks one of three endings: no description,
 * text alone, or text with a picture.
 */
#include "meta_screens/proposal/ui_proposal_card_item.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "meta/items/player_weapon.h"
#include "meta/shop/rolling_card_background_so.h"

namespace nightjar {

void UIProposalCardItem::Describe(Type<UIProposalCardItem>& type)
{
    type.Extends<UIProposalCardBase>();
    type.Field("rollingCardBackgroundData", &UIProposalCardItem::rollingCardBackgroundData).Required();
    type.Field("legacyCard", &UIProposalCardItem::legacyCard);
    type.Field("emptySpritePull", &UIProposalCardItem::emptySpritePull).Required();
    type.Field("item", &UIProposalCardItem::item);
}

void UIProposalCardItem::Build(Ref<PlayerItem> newItem, bool legacy, std::string_view overrideText)
{
    item = newItem;
    if (!item) {
        BuildEmpty();
        return;
    }
    const Ref<Sprite> background =
        legacy ? legacyCard : rollingCardBackgroundData->GetBackgroundFromRarity(item->Rarity());
    // BuildEmpty switches the icon's object off, so a card that was empty before gets it back
    // here.
    itemImage->GetObject().SetActive(true);
    BuildImages(background, item->GetSprite());
    BuildTitleText(item->ItemName(), item->ItemSubtitle());
    if (item.As<PlayerWeapon>()) {
        DisableDescription();
        return;
    }
    const PlayerItemShopInfo info = item->GetShopInfo();
    // `text` may be a view into `info`, which therefore has to stay in scope until the description
    // is built.
    const std::string_view text = overrideText.empty() ? std::string_view(info.description) : overrideText;
    if (info.sprite) {
        BuildDescriptionWithImage(text, info.sprite);
    } else {
        BuildDescription(text);
    }
}

void UIProposalCardItem::BuildEmpty()
{
    // Coming from Build, `item` is already null; this method changes only what is shown.
    BuildImages(emptySpritePull, nullptr);
    itemImage->GetObject().SetActive(false);
    BuildTitleText("", "");
    DisableDescription();
}

}  // namespace nightjar
