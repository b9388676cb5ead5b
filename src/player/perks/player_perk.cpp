#include "player/perks/player_perk.h"

#include "meta/items/player_inventory.h"

namespace nightjar {

NIGHTJAR_CLASS(PerksHolder);

Ref<PerksHolder> PlayerPerk::GetOrInitHolder()
{
    if (!perksHolder) {
        perksHolder = Instantiate(PlayerInventory::Instance()->PerksHolderPrefab());
    }
    return perksHolder;
}

Ref<Transform> PlayerPerk::GetParent()
{
    return GetOrInitHolder()->GetTransform();
}

}  // namespace nightjar
