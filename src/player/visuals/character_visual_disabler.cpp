/*
 * Passes visibility and shadow changes on to the player's skin host and to the skin of the weapon
 * acquired last.
 */
#include "player/visuals/character_visual_disabler.h"

#include "engine/render/skinned_renderer.h"
#include "meta/items/player_inventory.h"
#include "player/character/game_connector.h"
#include "player/weapons/skins/weapon_skin_x.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

NIGHTJAR_CLASS(CharacterVisualDisabler);

void CharacterVisualDisabler::OnWake()
{
    // Each acquisition just replaces the reference. A hidden or shadowless state that was set
    // earlier is not carried over to the new skin here.
    PlayerInventory::EventWeaponAquired.Add(this,
                                            [this](Ref<PlayerWeapon> weapon) { weaponSkin = weapon->MyWeaponSkin(); });
}

void CharacterVisualDisabler::OnStart()
{
    skinHost = GameConnector::GetPlayerSkinHost();
}

void CharacterVisualDisabler::SetVisibility(bool visible)
{
    // The host is fetched in OnStart, so this must not be called earlier. The weapon may be
    // missing, and is then passed over.
    skinHost->ToggleRenderers(visible);
    SetWeaponVisibility(visible);
}

void CharacterVisualDisabler::SetWeaponVisibility(bool visible)
{
    if (weaponSkin) {
        weaponSkin->Show(visible);
    }
}

void CharacterVisualDisabler::DisableShadows()
{
    for (const Ref<Renderer>& renderer : skinHost->Renderers()) {
        renderer->SetCastsShadows(false);
    }
    if (weaponSkin) {
        weaponSkin->DisableShadows();
    }
}

}  // namespace nightjar
