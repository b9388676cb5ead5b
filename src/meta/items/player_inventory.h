#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "meta/items/player_inventory_items.h"
#include "meta/items/player_inventory_stats.h"
#include "meta/items/player_weapon.h"

namespace nightjar {

class PerksHolder;

/// What the hero carries from level to level within one contract: his items, his health and a few marks. Between
/// levels it exists only in the save.
class PlayerInventory : public SingletonMono<PlayerInventory> {
public:
    // Both give the weapon's live copy. They are static so that a listener can subscribe before the inventory has
    // woken, and they lose all listeners with the level.
    static inline Event<Ref<PlayerWeapon>> EventWeaponAquired;
    static inline Event<Ref<PlayerWeaponUpgrade>, Ref<PlayerWeapon>> EventUpgradeAquired;

    /// Forgets the saved run: the items and all the stats.
    static void ClearPrefs();

    void LoadItems() { items.LoadItems(); }
    void ClearItems() { items.Clear(); }
    void TakeItem(Ref<PlayerItem> item, bool fullApply) { items.TakeItem(item, fullApply); }
    void SetDefaultWeapon(Ref<PlayerWeapon> weapon, bool fullApply) { items.SetDefaultWeapon(weapon, fullApply); }
    void ApplyWeaponsWithUpgrades() { items.ApplyWeaponsWithUpgrades(); }
    void ApplyPerks() { items.ApplyPerks(); }

    Ref<PlayerWeapon> CurrentWeapon() const { return items.CurrentWeapon(); }
    Ref<PlayerWeapon> CurrentWeaponInstance() const { return items.CurrentWeaponInstance(); }
    Ref<PlayerWeapon> DefaultWeapon() const { return items.DefaultWeapon(); }
    bool HasWeaponUpgrade() const { return items.HasWeaponUpgrade(); }
    bool HasFreePerkSlots() const { return items.HasFreePerkSlots(); }
    List<Ref<PlayerItem>> GetTakenItems() const { return items.GetTakenItems(); }
    List<Ref<PlayerItem>> GetTakenPerks() const { return items.GetTakenPerks(); }
    List<Ref<PlayerItem>> GetTakenUpgrades() const { return items.GetTakenUpgrades(); }
    Ref<PerksHolder> PerksHolderTemplate() const { return perksHolderTemplate; }

    /// The live copy of the held perk of exactly this class; none while it is not in effect.
    template <std::derived_from<PlayerPerk> Perk>
    Ref<Perk> GetPerkInstance() const
    {
        return items.GetPerkInstance(typeid(Perk)).template As<Perk>();
    }

    void SaveHealth(float health, float armor) const { stats.SaveHealth(health, armor); }
    PlayerInventoryStats::Vitals GetHealth(float healthDefault, float armorDefault) const
    {
        return stats.GetHealth(healthDefault, armorDefault);
    }
    void SaveCheatDeathMark(bool used) const { stats.SaveCheatDeathMark(used); }
    bool GetCheatDeathMark() const { return stats.GetCheatDeathMark(); }
    void SetAsRevived() const { stats.SetAsRevived(); }
    bool WasRevived() const { return stats.WasRevived(); }
    void ClearRevived() const { stats.ClearRevived(); }

    static void Describe(Type<PlayerInventory>& type);

    PlayerInventoryItems items;

private:
    void OnWake() override;
    void OnDestroy() override;

    PlayerInventoryStats stats;
    Ref<PerksHolder> perksHolderTemplate;
};

}  // namespace nightjar
