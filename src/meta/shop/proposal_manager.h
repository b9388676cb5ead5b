#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "meta/items/player_item.h"
#include "meta/shop/item_general_type.h"
#include "meta/shop/proposal_items.h"
#include "meta/shop/purchase_model.h"

namespace nightjar {

class HeroSO;
class HeroWeaponUnlocker;
class ItemsCostDataSO;
class ItemsCollection;
class PlayerInventory;
class ShopAlternativeItemsGiver;
class ShopItemsGiver;
class ShopItemsPool;

/// Makes a level's proposal: decides what the three reels offer and how each is paid for, opens the proposal screen,
/// and records in the progress that the level has had its proposal. A run's very first one offers three fixed
/// weapons; a contract's first offers weapons, and may give the hero his newest own weapon free; later ones mix
/// health, perks, armour, weapons and upgrades by what the hero lacks.
///
/// It also knows every item's price.
class ProposalManager : public SingletonMono<ProposalManager> {
public:
    using ItemGeneralType = nightjar::ItemGeneralType;
    using RarityType = PlayerItem::RarityType;

    // How the reels are paid for, left to right, by price mode.
    static inline const List<PurchaseModel> allFree{{PurchaseModel::Free, PurchaseModel::Free, PurchaseModel::Free}};
    static inline const List<PurchaseModel> allMoney{
        {PurchaseModel::Money, PurchaseModel::Money, PurchaseModel::Money}};
    static inline const List<PurchaseModel> allAds{
        {PurchaseModel::WatchAd, PurchaseModel::WatchAd, PurchaseModel::WatchAd}};
    static inline const List<PurchaseModel> allMoneyAds{
        {PurchaseModel::Money, PurchaseModel::Money, PurchaseModel::WatchAd}};

    /// `place` names the showing in reports.
    void ShowScreen(bool onboarding, bool isShop, const std::string& place);
    /// In coins.
    int GetItemCost(const PlayerItem& playerItem) const;

    ShopItems SetOnboarding(int poolSize) const;
    ShopItems GetShopItems(int poolSize, int heroWeaponsUnlockedAmount);
    /// The kinds of a later proposal's three reels.
    List<ItemGeneralType> GetItemTypes(float healTolerance, float armorTolerance) const;
    void AddHeroWeapon(ShopItems& shopItems) const;
    /// A price mode that the configuration should not hold is logged, and the usual one is used.
    List<PurchaseModel> GetPurchaseModel(bool isShop);
    /// A fault for a mode that is none of the four.
    static List<PurchaseModel> GetPriceMod(int priceMode);
    /// The shop's perks that the hero does not hold.
    List<Ref<PlayerItem>> GetPerksLeft() const;
    static List<Ref<PlayerItem>> GetLastUnlocked() { return {}; }

    const Ref<ItemsCollection>& MyItemCollection() const { return itemCollection; }

    static void Describe(Type<ProposalManager>& type);

private:
    void ScreenEventClose();
    void SaveAsFinished();
    void Check(Complaints& complaints) const;
    void CheckHeroItems(const HeroSO& hero, List<Ref<PlayerItem>>& shown, Complaints& complaints) const;
    static void CheckPrice(const PlayerItem& item, const ItemsCostDataSO& prices, Complaints& complaints);

    Ref<PlayerInventory> inventory;
    Ref<ItemsCollection> itemCollection;
    Ref<ShopItemsPool> shopPool;
    Ref<ShopItemsGiver> itemsGiver;
    Ref<ShopAlternativeItemsGiver> alternativeItemsGiver;
    Ref<HeroWeaponUnlocker> heroWeaponUnlocker;
    bool finished = false;
    int shopNumber = -1;  // proposals made earlier in the contract, as the last later offer read it
};

}  // namespace nightjar
