/*
 * Adds a hero's weapon places, ragdoll bones and loose parts to the copied host data, and attaches
 * weapons at those places. The placing methods differ in how they choose the body part and the
 * twin flag, and end in PlaceWeaponToRoot, which looks up the transform and hands it to the
 * weapon's skin. As copying replaces the places, a root found before a change of model must be
 * looked up again.
 */
#include "units/skins/player_skin_host.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "foundation/logging/dlog.h"
#include "foundation/scene/hierarchy.h"
#include "meta/items/player_weapon.h"
#include "player/weapons/skins/weapon_skin_x.h"

namespace nightjar {

NIGHTJAR_CLASS(PlayerSkinHost);

void PlayerSkinHost::Describe(Type<PlayerSkinHost>& type)
{
    type.Extends<CharacterSkinHost>();
    type.Field("places", &PlayerSkinHost::places);
    type.Field("ragdollBones", &PlayerSkinHost::ragdollBones);
    type.Field("additionalBones", &PlayerSkinHost::additionalBones);
}

void PlayerSkinHost::CopyData(const SkinHost& hostToCopy)
{
    const auto& other = AsKind<PlayerSkinHost>(hostToCopy);
    CharacterSkinHost::CopyData(other);
    places = other.places;
    ragdollBones = other.ragdollBones;
    additionalBones = other.additionalBones;
}

Ref<Transform> PlayerSkinHost::GetRoot(BodyPart part) const
{
    // The first entry for the part wins, and one without a root counts as missing.
    const auto place = std::ranges::find(places, part, &BodyPlace::bodyPart);
    if (place == places.end() || !place->root) {
        DLog::Error({.context = this}, "Don't have that body part!");
        return nullptr;
    }
    return place->root;
}

BodyPart PlayerSkinHost::SymmetricRoot(BodyPart part)
{
    switch (part) {
    case BodyPart::ShoulderR:
        return BodyPart::ShoulderL;
    case BodyPart::ShoulderL:
        return BodyPart::ShoulderR;
    case BodyPart::HandL:
        return BodyPart::HandR;
    case BodyPart::HandR:
        return BodyPart::HandL;
    case BodyPart::Head:
    case BodyPart::Root:
        // Head and root have no other side and come back unchanged.
        break;
    }
    return part;
}

void PlayerSkinHost::PlaceToRoot(Ref<PlayerWeapon> weapon) const
{
    PlaceWeaponToRoot(weapon, weapon->MyWeaponSkin()->GetBodyPart(), false);
}

void PlayerSkinHost::PlaceToSymmetricRoot(Ref<PlayerWeapon> weapon) const
{
    PlaceWeaponToRoot(weapon, SymmetricRoot(weapon->MyWeaponSkin()->GetBodyPart()), true);
}

void PlayerSkinHost::PlaceWeaponToRoot(Ref<PlayerWeapon> weapon, BodyPart bodyPart, bool isTwin) const
{
    weapon->MyWeaponSkin()->SetToRoot(GetRoot(bodyPart), isTwin);
}

void PlayerSkinHost::PlaceKostylRoot(Ref<PlayerWeapon> weapon, bool symmetrical) const
{
    // The skin's own body part is not asked here, and the twin flag is set on either shoulder.
    PlaceWeaponToRoot(weapon, symmetrical ? BodyPart::ShoulderL : BodyPart::ShoulderR, true);
}

void PlayerSkinHost::SetUILayerToWeapon(Ref<PlayerWeapon> weapon)
{
    const auto moveToInterface = [layer = Layers::Named("UI")](Transform& part) { part.GetObject().SetLayer(layer); };
    // The weapon's own object is moved first; the helper then does the same for its children.
    moveToInterface(weapon->GetTransform());
    Helper::RunActionToAllChildren(weapon->GetTransform(), moveToInterface);
}

}  // namespace nightjar
