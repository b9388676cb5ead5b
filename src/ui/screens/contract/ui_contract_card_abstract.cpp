/*
 * Registers the base rectangle and the reward amount, which derived cards take over by extending
 * this type's description.
 */
#include "ui/screens/contract/ui_contract_card_abstract.h"

#include "engine/content/type.h"
#include "engine/ui/rectangle.h"

namespace nightjar {

void UIContractCardAbstract::Describe(Type<UIContractCardAbstract>& type)
{
    type.Field("baseTransform", &UIContractCardAbstract::baseTransform).Required();
    type.Field("moneyAmount", &UIContractCardAbstract::moneyAmount);
}

}  // namespace nightjar
