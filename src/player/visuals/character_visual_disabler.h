#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class CharacterSkinHost;
class WeaponSkinX;

/// Hides and shows the hero and the weapon that he holds.
class CharacterVisualDisabler : public Component {
public:
    // With the weapon.
    void ShowRenderers() { SetVisibility(true); }
    void HideRenderers() { SetVisibility(false); }

    void ShowWeapon() { SetWeaponVisibility(true); }
    void HideWeapon() { SetWeaponVisibility(false); }
    void SetWeaponVisibility(bool visible);

    void DisableShadows();

private:
    void OnWake() override;
    void OnStart() override;

    void SetVisibility(bool visible);

    Ref<CharacterSkinHost> skinHost;
    Ref<WeaponSkinX> weaponSkin;
};

}  // namespace nightjar
