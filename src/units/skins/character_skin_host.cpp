/*
 * Extends copying and clearing to the skeleton's references: each override runs its base before it
 * deals with the bones and the solver.
 */
#include "units/skins/character_skin_host.h"

#include "engine/animation/aim_solver.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(CharacterSkinHost);

void CharacterSkinHost::Describe(Type<CharacterSkinHost>& type)
{
    type.Extends<SkinHost>();
    type.Field("rootBone", &CharacterSkinHost::rootBone);
    type.Field("hitBone", &CharacterSkinHost::hitBone);
    type.Field("aimer", &CharacterSkinHost::aimer);
}

void CharacterSkinHost::CopyData(const SkinHost& hostToCopy)
{
    const auto& other = AsKind<CharacterSkinHost>(hostToCopy);
    SkinHost::CopyData(other);
    rootBone = other.rootBone;
    hitBone = other.hitBone;
    aimer = other.aimer;
}

void CharacterSkinHost::Clear()
{
    SkinHost::Clear();
    if (rootBone) {
        DestroyObjectOf(rootBone);
        // A hit bone below the root bone goes with it, so it is destroyed by itself only when it
        // hangs elsewhere, such as on a sibling branch.
        if (hitBone && !hitBone->GetTransform().IsUnder(rootBone->GetTransform())) {
            DestroyObjectOf(hitBone);
        }
    }
    DestroyObjectOf(aimer);
}

}  // namespace nightjar
