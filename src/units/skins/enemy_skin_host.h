#pragma once

#include "units/skins/character_skin_host.h"

namespace nightjar {

class MeshRenderer;

/// An enemy's model, of which the weapon that it holds is a part.
class EnemySkinHost : public CharacterSkinHost {
public:
    Ref<MeshRenderer> WeaponRenderer() const { return weaponRenderer; }
    Ref<RigidBody> WeaponRB() const { return weaponRB; }

    static void Describe(Type<EnemySkinHost>& type);

private:
    void CopyData(const SkinHost& hostToCopy) override;
    void Clear() override;

    Ref<MeshRenderer> weaponRenderer;
    Ref<RigidBody> weaponRB;
};

}  // namespace nightjar
