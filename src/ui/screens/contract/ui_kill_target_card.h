#pragma once

#include "ui/screens/contract/ui_contract_card.h"

namespace nightjar {

class Sprite;

/// An ordinary contract: its target, with his name, in the location where he waits.
class UIKillTargetCard : public UIContractCard {
public:
    void Build(int contractNumber, int amount, const std::string& bossName, Ref<Sprite> locationIcon,
               Ref<Sprite> fullSizeBoss);

    static void Describe(Type<UIKillTargetCard>& type);

private:
    Ref<Image> locationImage;
    Ref<Image> fullSizeBossImage;
    Ref<Text> bossNameText;
};

}  // namespace nightjar
