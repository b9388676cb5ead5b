/*
 * Builds the hostages' card out of the plain contract card, adding the raised reward and the
 * location's picture.
 */
#include "ui/screens/contract/ui_hostages_card.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "meta/economy/money_adder.h"

namespace nightjar {

NIGHTJAR_CLASS(UIHostagesCard);

void UIHostagesCard::Describe(Type<UIHostagesCard>& type)
{
    type.Extends<UIContractCard>();
    type.Field("moneyFromHostages", &UIHostagesCard::moneyFromHostages);
    type.Field("locationImage", &UIHostagesCard::locationImage).Required();
}

void UIHostagesCard::Build(int contractNumber, Ref<Sprite> locationIcon)
{
    // The raised sum replaces the authored one, so a second Build on the same card would start
    // from the raised sum.
    moneyFromHostages = MoneyAdder::Instance()->GetMoneyIncreased(moneyFromHostages);
    UIContractCard::Build(contractNumber, moneyFromHostages);
    locationImage->SetSprite(locationIcon);
}

}  // namespace nightjar
