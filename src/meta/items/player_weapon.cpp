/*
 * Dresses the hero with a weapon's live copy and takes it off again. PlayerPersistentItem makes
 * the copy and calls OnPostInstantiate, which hangs it on the player's skin host and adds the
 * extra copies that its skin asks for. The skin keeps references to those extras. OnPreClear
 * follows them to remove the extras before the main copy goes.
 */
#include "meta/items/player_weapon.h"

#include "engine/scene/object.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/weapons/skins/melee_skin.h"
#include "player/weapons/weapon_gameplay_controller.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

NIGHTJAR_CLASS(PlayerWeapon);

namespace {

void DestroySkin(Ref<WeaponSkinX> skin)
{
    if (skin) {
        Destroy(skin->GetObject());
    }
}

void CreateTwin(const PlayerSkinHost& skinHost, Ref<PlayerWeapon> weapon)
{
    const Ref<PlayerWeapon> twin = Instantiate(weapon);
    // This link is how OnPreClear finds the twin later.
    weapon->MyWeaponSkin()->SetTwin(twin->MyWeaponSkin());
    skinHost.PlaceToSymmetricRoot(twin);
    // Without its gameplay part the twin is just a look, and the first copy does the attacking for
    // both hands.
    Destroy(twin->MyWeaponGameplay());
}

/// One copy for a shoulder, which is only for show.
Ref<WeaponSkinX> KostylPlechiInstance(const PlayerSkinHost& skinHost, Ref<PlayerWeapon> weapon, BodyPart bodyPart,
                                      Vec3 weaponPosition, Vec3 weaponRotation)
{
    const Ref<PlayerWeapon> copy = Instantiate(weapon);
    skinHost.PlaceWeaponToRoot(copy, bodyPart, true);
    Destroy(copy->MyWeaponGameplay());

    const Ref<MeleeSkin> skin = copy->MyWeaponSkin().As<MeleeSkin>();
    // A local pose is relative to the parent, so it is set once the copy hangs on its shoulder.
    skin->GetTransform().SetLocalPose(weaponPosition, FromEuler(weaponRotation));
    // The copy inherits the flag from the weapon it was made from. With it off, RidesOnShoulders
    // is false for the copy itself.
    skin->OnPlechi = false;
    return skin;
}

void KostylPlechiCreate(const PlayerSkinHost& skinHost, Ref<PlayerWeapon> weapon)
{
    const Ref<MeleeSkin> skin = weapon->MyWeaponSkin().As<MeleeSkin>();
    // The skin stores both copies, so that KostylPlechiClear can destroy them when the weapon is
    // cleared.
    skin->Plechi1 = KostylPlechiInstance(skinHost, weapon, BodyPart::ShoulderL, skin->Plechi1pos, skin->Plechi1ang);
    skin->Plechi2 = KostylPlechiInstance(skinHost, weapon, BodyPart::ShoulderR, skin->Plechi2pos, skin->Plechi2ang);
}

void KostylPlechiClear(const MeleeSkin& meleeSkin)
{
    DestroySkin(meleeSkin.Plechi1);
    DestroySkin(meleeSkin.Plechi2);
}

bool RidesOnShoulders(Ref<WeaponSkinX> skin)
{
    // The cast gives null for a skin that is not melee, and such a skin never rides on the
    // shoulders.
    const Ref<MeleeSkin> melee = skin.As<MeleeSkin>();
    return melee && melee->OnPlechi;
}

}  // namespace

void PlayerWeapon::Describe(Type<PlayerWeapon>& type)
{
    type.Extends<PlayerItem>();
    type.Field("myWeaponGameplay", &PlayerWeapon::myWeaponGameplay).Required();
    type.Field("myWeaponSkin", &PlayerWeapon::myWeaponSkin).Required();
}

void PlayerWeapon::CreateWeapon(Ref<PlayerSkinHost> skinHost, Ref<PlayerWeapon> weapon)
{
    skinHost->PlaceToRoot(weapon);
    if (weapon->myWeaponSkin->Duals()) {
        CreateTwin(*skinHost, weapon);
    }
    if (RidesOnShoulders(weapon->myWeaponSkin)) {
        KostylPlechiCreate(*skinHost, weapon);
    }
}

void PlayerWeapon::OnPostInstantiate()
{
    // The hook runs on the shared template, so the object to hang is the copy it has just stored.
    const Ref<PlayerWeapon> weapon = GetInstance().As<PlayerWeapon>();
    CreateWeapon(GameConnector::GetPlayerSkinHost(), weapon);
    // Called for one-handed weapons too, so that the stance of the previous weapon does not
    // remain.
    GameConnector::Player()->SwitchTwoHanded(weapon->myWeaponSkin->TwoHanded());
}

void PlayerWeapon::OnPreClear()
{
    const Ref<WeaponSkinX> skin = GetInstance().As<PlayerWeapon>()->myWeaponSkin;
    if (skin->Duals()) {
        // The extras are objects of their own, so destroying the main copy would not take them
        // along.
        DestroySkin(skin->Twin());
    }
    if (RidesOnShoulders(skin)) {
        KostylPlechiClear(*skin.As<MeleeSkin>());
    }
}

}  // namespace nightjar
