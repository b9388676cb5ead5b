#pragma once

#include "engine/base/ref.h"
#include "services/localisation/localized_string.h"

namespace nightjar {

class PlayerItem;
class Sprite;

/// The item that one of a hero's stars earns him.
class HeroAbility {
public:
    /// Whether he starts every contract with it. If not, it is a weapon of his own that the shop may offer.
    bool AutoGiven() const { return autoGiven; }
    Ref<PlayerItem> Item() const { return item; }
    Ref<Sprite> HeroMenuWidgetIcon() const { return heroMenuWidgetIcon; }
    /// Its "{0}" stands for the value text.
    const std::string& HeroMenuDescription() const { return locHeroMenuDescription.Value(); }
    const std::string& HeroMenuDescriptionKey() const { return locHeroMenuDescription.Key(); }

    bool IsWeapon() const;
    /// Empty unless the item is a perk with a value.
    std::string GetAbilityVauleText() const;

    static void Describe(Type<HeroAbility>& type);

private:
    bool autoGiven = false;
    Ref<PlayerItem> item;
    Ref<Sprite> heroMenuWidgetIcon;
    LocalizedString locHeroMenuDescription;
};

}  // namespace nightjar
