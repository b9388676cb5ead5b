/*
 * Puts a whole object tree on one layer, and fills a card with a weapon's picture and name.
 */
#include "meta_screens/heroes/ui_outfit_preview.h"

#include "engine/content/type.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/items/player_weapon.h"

namespace nightjar {

NIGHTJAR_CLASS(UIOutfitPreview);
NIGHTJAR_CLASS(UIDefaultWeaponCard);

void UIOutfitPreview::Describe(Type<UIOutfitPreview>& type)
{
    type.Field("skinnedMeshRenderer", &UIOutfitPreview::skinnedMeshRenderer);
    type.Field("weaponPivot", &UIOutfitPreview::weaponPivot);
    type.Field("weapon", &UIOutfitPreview::weapon);
}

// Sets the parent, then goes down into each child; a null object ends the call. The former layers
// are not kept, so a caller who wants them back has to remember them.
void UIOutfitPreview::SetLayerRecursively(Object* obj, int newLayer)
{
    if (!obj) {
        return;
    }
    obj->SetLayer(newLayer);
    for (Transform* child : obj->GetTransform().Children()) {
        if (child) {
            SetLayerRecursively(&child->GetObject(), newLayer);
        }
    }
}

void UIDefaultWeaponCard::Describe(Type<UIDefaultWeaponCard>& type)
{
    type.Field("weaponImage", &UIDefaultWeaponCard::weaponImage).Required();
    type.Field("weaponName", &UIDefaultWeaponCard::weaponName).Required();
}

// The weapon is read during the call and no reference to it is stored, so a different weapon needs
// another Build.
void UIDefaultWeaponCard::Build(const PlayerWeapon& weapon)
{
    weaponImage->SetSprite(weapon.GetSprite());
    weaponName->SetText(weapon.ItemName());
}

}  // namespace nightjar
