#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "units/skins/skin_change.h"

#include <memory>

namespace nightjar {

class PlayerWeapon;

/// One of a hero's two looks, and the weapon that goes with it.
class HeroSkin {
public:
    const SkinChange& Skin() const { return *skin; }
    /// What he holds while the inventory has no weapon.
    Ref<PlayerWeapon> DefaultWeapon() const { return defaultWeapon; }
    const List<Ref<PlayerWeapon>>& ExcludeFromShopWeapons() const { return excludeFromShopWeapons; }

    void SetWithoutWeapon(Ref<SkinHost> host) const;
    /// Dresses only; the weapon is the inventory's business.
    void SetWithWeapon(Ref<SkinHost> host) const { SetWithoutWeapon(host); }

    static void Describe(Type<HeroSkin>& type);

private:
    std::unique_ptr<SkinChange> skin;
    Ref<PlayerWeapon> defaultWeapon;
    List<Ref<PlayerWeapon>> excludeFromShopWeapons;
};

}  // namespace nightjar
