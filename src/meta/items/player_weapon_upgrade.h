#pragma once

#include "meta/items/player_item.h"

namespace nightjar {

class PlayerPerk;
class PlayerWeapon;
class WeaponModificationSO;

/// Modifies whichever weapon the hero holds.
class PlayerWeaponUpgrade : public PlayerItem {
public:
    void Apply() override;
    /// For an authoring rule: complains if it would break this weapon.
    void CheckOn(const PlayerWeapon& weapon, Complaints& complaints) const;

    static void Describe(Type<PlayerWeaponUpgrade>& type);

private:
    List<Ref<WeaponModificationSO>> upgrades;
};

/// An upgrade that brings a perk with it.
class PlayerWeaponToPerkUpgrade : public PlayerWeaponUpgrade {
public:
    void Bought() override;
    Ref<PlayerPerk> GrantedPerk() const { return aditionalPerk; }

    static void Describe(Type<PlayerWeaponToPerkUpgrade>& type);

private:
    Ref<PlayerPerk> aditionalPerk;
};

}  // namespace nightjar
