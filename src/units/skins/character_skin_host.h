#pragma once

#include "units/skins/skin_host.h"

namespace nightjar {

class AimSolver;
class RigidBody;

/// The host of a model with a skeleton: it knows the bone that a ragdoll is thrown by, the one that is aimed at, and
/// the solver that aims.
class CharacterSkinHost : public SkinHost {
public:
    Ref<RigidBody> RootBone() const { return rootBone; }
    Ref<RigidBody> HitBone() const { return hitBone; }
    Ref<AimSolver> Aimer() const { return aimer; }

    static void Describe(Type<CharacterSkinHost>& type);

protected:
    void CopyData(const SkinHost& hostToCopy) override;
    void Clear() override;

private:
    Ref<RigidBody> rootBone;
    Ref<RigidBody> hitBone;
    Ref<AimSolver> aimer;
};

}  // namespace nightjar
