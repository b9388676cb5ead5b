/*
 * Wakes the slots, passes their events on to the static ones that outside listeners use, and wipes
 * the saved run when the update service calls for it.
 */
#include "meta/items/player_inventory.h"

#include "levels/progression/game_update_service.h"
#include "player/perks/player_perk.h"

namespace nightjar {

NIGHTJAR_CLASS(PlayerInventory);

void PlayerInventory::Describe(Type<PlayerInventory>& type)
{
    type.Field("items", &PlayerInventory::items).Required();
    type.Field("perksHolderTemplate", &PlayerInventory::perksHolderTemplate).Required();
}

void PlayerInventory::ClearPrefs()
{
    PlayerInventoryItems::ClearPrefs();
    PlayerInventoryStats::ClearPrefs();
}

void PlayerInventory::OnWake()
{
    items.Init();
    items.EventWeaponAquired.Add(this, [](Ref<PlayerWeapon> weapon) { EventWeaponAquired.Raise(weapon); });
    items.EventUpgradeAquired.Add(this, [](Ref<PlayerWeaponUpgrade> upgrade, Ref<PlayerWeapon> weapon) {
        EventUpgradeAquired.Raise(upgrade, weapon);
    });

    // The wipe comes before the commit, so one that is cut short is still due at the next wake.
    // The slots are empty here, so only the save needs clearing.
    if (GameUpdateService::IsServiceNeedUpdate(GameService::PlayerInventory)) {
        ClearPrefs();
        GameUpdateService::CommitUpdate(GameService::PlayerInventory);
    }
}

void PlayerInventory::OnDestroy()
{
    // Static events outlive the object, so without this they would go on calling listeners from a
    // level that is gone.
    EventWeaponAquired.Clear();
    EventUpgradeAquired.Clear();
}

}  // namespace nightjar
