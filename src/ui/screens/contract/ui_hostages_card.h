#pragma once

#include "ui/screens/contract/ui_contract_card.h"

namespace nightjar {

class Sprite;

/// A contract of freeing hostages. Its reward is the card's own, raised by the money coefficient.
class UIHostagesCard : public UIContractCard {
public:
    void Build(int contractNumber, Ref<Sprite> locationIcon);

    static void Describe(Type<UIHostagesCard>& type);

private:
    int moneyFromHostages = 0;
    Ref<Image> locationImage;
};

}  // namespace nightjar
