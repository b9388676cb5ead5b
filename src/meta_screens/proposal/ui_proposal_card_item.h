#pragma once

#include "meta_screens/proposal/ui_proposal_card_base.h"

namespace nightjar {

class PlayerItem;
class RollingCardBackgroundSO;

/// A proposal card that fills itself from an item: its rarity's background, icon, name and what the shop says of it.
class UIProposalCardItem : public UIProposalCardBase {
public:
    /// `overrideText`, unless empty, takes the place of the shop's description. With no item the card is empty.
    void Build(Ref<PlayerItem> newItem, bool legacy, std::string_view overrideText);
    void BuildEmpty();

    Ref<PlayerItem> Item() const { return item; }

    static void Describe(Type<UIProposalCardItem>& type);

protected:
    UIProposalCardItem() = default;

    Ref<RollingCardBackgroundSO> rollingCardBackgroundData;
    Ref<Sprite> legacyCard;
    Ref<Sprite> emptySpritePull;
    Ref<PlayerItem> item;
};

}  // namespace nightjar
