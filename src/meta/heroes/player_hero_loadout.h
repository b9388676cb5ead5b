#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class HeroManager;
class HeroSO;
class ItemsCollection;
class LevelEndFunctions;
class LevelFlowController;
class LevelStartFunctions;
class PlayerColorChanger;
class PlayerInventory;
class ShopItemsPool;

/// Dresses the player as the selected hero and hands him what he carries: his weapon when the intro starts, and his
/// perks when play does. When the hero is changed, what the shop sold stays and what was the old hero's own goes.
class PlayerHeroLoadout : public Component {
public:
    static void Describe(Type<PlayerHeroLoadout>& type);

private:
    void OnWake() override;
    void InitHero(Ref<HeroSO> initialHero);
    void ChangeHero(Ref<HeroSO> newHero);
    void StoreOwnWeapon(const HeroSO& hero) const;
    void DropHeroSpecificItems() const;
    bool TryLoadStoredWeapon(const HeroSO& hero) const;
    void SetAutoItems(const HeroSO& hero, bool withBought) const;
    void ApplyNonWeapons();
    void ClearAllHeroUnlockedWeapons() const;
    void CheckAuthoring(Complaints& complaints) const;

    Ref<LevelFlowController> flowController;
    Ref<LevelStartFunctions> levelStartFunctions;
    Ref<LevelEndFunctions> levelEndFunctions;
    Ref<HeroManager> heroManager;
    Ref<PlayerInventory> inventory;
    Ref<ShopItemsPool> pool;
    Ref<ItemsCollection> itemsCollection;
    bool nonWeaponsApplied = false;
    Ref<HeroSO> currentHero;
    Ref<PlayerColorChanger> playerColorChanger;
};

}  // namespace nightjar
