/*
 * Picks a card by the contract's default game mode and fills it before handing it back. Hostage
 * contracts get a card that works out its own reward; the other modes get the kill-target card
 * with the boss's name and picture. The caller sees just the abstract card, as the two Build
 * methods take different arguments.
 */
#include "ui/screens/contract/contract_card_builder.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/rectangle.h"
#include "levels/progression/level_manager.h"
#include "meta/economy/money_adder.h"
#include "ui/screens/contract/ui_hostages_card.h"
#include "ui/screens/contract/ui_kill_target_card.h"

namespace nightjar {

NIGHTJAR_CLASS(ContractCardBuilder);

void ContractCardBuilder::Describe(Type<ContractCardBuilder>& type)
{
    type.Field("uiDefaultCardPrefab", &ContractCardBuilder::uiDefaultCardPrefab).Required();
    type.Field("uiHostagesCard", &ContractCardBuilder::uiHostagesCard).Required();
}

Ref<UIContractCardAbstract> ContractCardBuilder::Build(int contractNumber, Ref<Sprite> location,
                                                       Ref<Rectangle> parent) const
{
    LevelManager& levels = *LevelManager::Instance();
    if (levels.GetDefaultGameMode(contractNumber) == GameModeType::Hostages) {
        const Ref<UIHostagesCard> card = Instantiate(uiHostagesCard, {.parent = parent.Get()});
        card->Build(contractNumber, location);
        return card;
    }
    const Ref<UIKillTargetCard> card = Instantiate(uiDefaultCardPrefab, {.parent = parent.Get()});
    // The increase is applied here; UIHostagesCard::Build does it for itself, so the other branch
    // passes no reward.
    const int reward = MoneyAdder::Instance()->GetMoneyIncreased(LevelManager::GetContractReward(contractNumber));
    card->Build(contractNumber, reward, levels.GetBossName(contractNumber), location,
                levels.GetPack(contractNumber)->GetBossFullSizeAvatar());
    return card;
}

}  // namespace nightjar
