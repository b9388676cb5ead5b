#pragma once

#include "engine/scene/component.h"
#include "services/localisation/localized_string.h"

namespace nightjar {

class HeroSO;
class Sprite;

/// What a shop card says about an item.
struct PlayerItemShopInfo {
    std::string description;
    Ref<Sprite> sprite;
};

/// Anything that the shop can offer or the inventory can hold. An item is a template that everyone shares; saves, cost
/// tables and reports know it by its identifier.
class PlayerItem : public Component {
public:
    enum class RarityType { Green, Normal, Epic, Legendary };

    static constexpr std::string_view PREF_UNLOCKED = "G_Unlocked";

    const std::string& ID() const { return id; }
    RarityType Rarity() const { return rarity; }
    /// None for an item that every hero may get.
    Ref<HeroSO> HeroSpecific() const { return heroSpecific; }
    const std::string& ItemName() const { return locItemName.Value(); }
    const std::string& ItemSubtitle() const { return locItemSubtitle.Value(); }
    Ref<Sprite> GetSprite() const { return sprite; }
    Ref<Sprite> DescriptionSprite() const { return descriptionSprite; }
    Ref<Sprite> GetWeaponIcon() const { return sprite; }
    Ref<Sprite> GetSpecificHeroIcon() const;
    /// In coins, as the shop's proposals price it.
    int GetShopCost() const;

    void Unlock() const;
    bool IsUnlocked() const;

    virtual PlayerItemShopInfo GetShopInfo() const;
    /// What happens once, as the item is acquired.
    virtual void Bought() {}
    /// Puts an owned item into effect in this level.
    virtual void Apply() {}

    // For an item that keeps something of its own in the save.
    virtual void LoadInfo() {}
    virtual void SaveInfo() {}
    virtual void ClearInfo() {}

    static void Describe(Type<PlayerItem>& type);

protected:
    PlayerItem() = default;

private:
    std::string UnlockedKey() const { return std::string(PREF_UNLOCKED) + id; }

    std::string id;
    RarityType rarity = RarityType::Green;
    Ref<HeroSO> heroSpecific;
    LocalizedString locItemName;
    LocalizedString locItemSubtitle;
    LocalizedString locItemDesc;
    Ref<Sprite> sprite;
    Ref<Sprite> descriptionSprite;
};

}  // namespace nightjar
