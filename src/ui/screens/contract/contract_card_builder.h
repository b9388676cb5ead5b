#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Rectangle;
class Sprite;
class UIContractCardAbstract;
class UIHostagesCard;
class UIKillTargetCard;

/// Makes the card of a contract, of the kind that its pack is played in.
class ContractCardBuilder : public Component {
public:
    Ref<UIContractCardAbstract> Build(int contractNumber, Ref<Sprite> location, Ref<Rectangle> parent) const;

    static void Describe(Type<ContractCardBuilder>& type);

private:
    Ref<UIKillTargetCard> uiDefaultCardPrefab;
    Ref<UIHostagesCard> uiHostagesCard;
};

}  // namespace nightjar
