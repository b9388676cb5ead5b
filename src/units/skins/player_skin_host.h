#pragma once

#include "units/skins/body_place.h"
#include "units/skins/character_skin_host.h"

namespace nightjar {

class PlayerWeapon;

/// A hero's model, in a level or on a menu. It knows the places where his weapons go.
class PlayerSkinHost : public CharacterSkinHost {
public:
    const List<BodyPlace>& Places() const { return places; }
    const List<Ref<RigidBody>>& RagdollBones() const { return ragdollBones; }
    /// The loose parts of the model.
    const List<Ref<RigidBody>>& AdditionalBones() const { return additionalBones; }

    /// Logs an error and gives none if the model has no such place.
    Ref<Transform> GetRoot(BodyPart part) const;
    /// The same part on the other side.
    static BodyPart SymmetricRoot(BodyPart part);

    /// Where the weapon's skin says it belongs.
    void PlaceToRoot(Ref<PlayerWeapon> weapon) const;
    /// As the second of a pair, on the other side.
    void PlaceToSymmetricRoot(Ref<PlayerWeapon> weapon) const;
    void PlaceWeaponToRoot(Ref<PlayerWeapon> weapon, BodyPart bodyPart, bool isTwin) const;
    /// As a twin on the right shoulder, or if `symmetrical` on the left.
    void PlaceKostylRoot(Ref<PlayerWeapon> weapon, bool symmetrical) const;
    static void SetUILayerToWeapon(Ref<PlayerWeapon> weapon);

    static void Describe(Type<PlayerSkinHost>& type);

private:
    void CopyData(const SkinHost& hostToCopy) override;

    List<BodyPlace> places;
    List<Ref<RigidBody>> ragdollBones;
    List<Ref<RigidBody>> additionalBones;
};

}  // namespace nightjar
