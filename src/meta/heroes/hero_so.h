#pragma once

#include "engine/content/asset.h"
#include "meta/heroes/hero_ability.h"
#include "meta/heroes/hero_skin.h"

#include <map>

namespace nightjar {

/// A playable hero. Stars, from 0 to 10, give him health and abilities, and the tenth makes him a master with a look of
/// his own. His progress is read from the save and written to it at once.
class HeroSO : public Asset {
public:
    enum class RarityType { Normal, Rare, Legendary };

    static constexpr int starsToNewPage = 5;
    static constexpr int starsToMaster = 10;
    static constexpr std::string_view starsPostfix = "_stars";
    static constexpr std::string_view PREF_OUTFIT_PREFIX = "G_Outfit_";
    static constexpr std::string_view PREF_WEAPON_STORED_PREFIX = "G_WeaponUnlocked_";

    /// The stars as the hero menu shows them, on two pages of five.
    struct StarsPage {
        bool page2 = false;
        int starsRemainder = 0;
    };

    const std::string& HeroID() const { return heroID; }
    const std::string& HeroName() const { return locHeroName.Value(); }
    RarityType Rarity() const { return rarity; }
    Ref<Sprite> IconSprite() const { return iconSprite; }
    bool IsComingSoon() const { return isComingSoon; }
    bool IsOnboardingHero() const { return isOnboardingHero; }
    bool IsIncludedInDifficultyCalc() const { return !availableByDefault; }
    /// In tokens; 0 if he is not for sale.
    int UnlockCost() const { return unlockCost; }

    bool IsUnlocked() const;
    void Unlock() const;
    int GetStars() const;
    void Upgrade() const;
    StarsPage GetStarsRemainder() const;
    bool IsMaster() const { return GetStars() >= starsToMaster; }

    const HeroSkin& PlainSkin() const { return skin; }
    const HeroSkin& MasterSkin() const { return masterSkin; }
    const HeroSkin& CurrentSkin() const { return IsMaster() ? masterSkin : skin; }
    Ref<Sprite> SkinSprite() const { return skinSprite; }
    Ref<Sprite> MasterSkinSprite() const { return masterSkinSprite; }
    Ref<Sprite> CurrentSkinSprite() const { return IsMaster() ? masterSkinSprite : skinSprite; }
    /// For reports, such as "normal_wren".
    std::string SkinName() const;

    /// As the menus show it.
    float GetHealthUnscaled() const;
    /// The player's maximum health.
    float GetHealth() const;

    // The next star's price, in tokens and in energy. 0 means that there is none to buy.
    int GetUpgradeCost() const { return GetUpgradeCost(GetStars()); }
    int GetUpgradeCost(int stars) const;
    int GetUpgradePowerCost() const { return GetUpgradePowerCost(GetStars()); }
    int GetUpgradePowerCost(int stars) const;
    bool ShouldBeNotified(int tokenCurrency) const;

    /// Null for a star that earns none.
    const HeroAbility* GetAbility(int starN) const;
    // These lists are in star order.
    List<HeroAbility> GetUnlockedAbilitiesUpToStar(int starN) const;
    List<HeroAbility> GetPage1Abilities() const { return GetUnlockedAbilitiesUpToStar(starsToNewPage); }
    List<HeroAbility> GetUnlockedAbilities() const { return GetUnlockedAbilitiesUpToStar(GetStars()); }
    List<Ref<PlayerItem>> GetUnlockedItemsOfType(bool inShop) const;
    List<Ref<PlayerItem>> GetAutoGivenItems() const { return GetUnlockedItemsOfType(false); }
    List<Ref<PlayerItem>> GetShopGivenItems() const { return GetUnlockedItemsOfType(true); }

    /// Keeps a weapon of his own for him while another hero plays.
    void StoreItem(Ref<PlayerItem> item, bool upgraded) const;
    Ref<PlayerItem> GetStoredItem() const;
    bool isStoredItemUpgraded() const;
    void ClearWeaponUnlocked() const;

    static void Describe(Type<HeroSO>& type);

private:
    std::string StarsKey() const { return heroID + std::string(starsPostfix); }
    std::string OutfitKey() const { return std::string(PREF_OUTFIT_PREFIX) + heroID; }
    std::string StoredWeaponKey() const { return std::string(PREF_WEAPON_STORED_PREFIX) + heroID; }
    void Check(Complaints& complaints) const;

    std::string heroID;
    LocalizedString locHeroName;
    RarityType rarity = RarityType::Normal;
    List<int> healthByUpgrades;  // by stars
    std::map<int, HeroAbility> abilitiesByStar;
    HeroSkin skin;
    HeroSkin masterSkin;
    Ref<Sprite> iconSprite;
    Ref<Sprite> skinSprite;
    Ref<Sprite> masterSkinSprite;
    bool availableByDefault = false;
    bool isComingSoon = false;
    bool isOnboardingHero = false;  // his stars have a price list of their own
    int unlockCost = 0;
    int unlockPowerCost = 0;  // never charged
};

}  // namespace nightjar
