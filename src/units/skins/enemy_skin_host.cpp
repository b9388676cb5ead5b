/*
 * Adds the held weapon to what a character's host takes over and destroys, after the base has
 * dealt with the skeleton.
 */
#include "units/skins/enemy_skin_host.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace nightjar {

NIGHTJAR_CLASS(EnemySkinHost);

void EnemySkinHost::Describe(Type<EnemySkinHost>& type)
{
    type.Extends<CharacterSkinHost>();
    type.Field("weaponRenderer", &EnemySkinHost::weaponRenderer);
    type.Field("weaponRB", &EnemySkinHost::weaponRB);
}

void EnemySkinHost::CopyData(const SkinHost& hostToCopy)
{
    const auto& other = AsKind<EnemySkinHost>(hostToCopy);
    CharacterSkinHost::CopyData(other);
    weaponRenderer = other.weaponRenderer;
    weaponRB = other.weaponRB;
}

void EnemySkinHost::Clear()
{
    CharacterSkinHost::Clear();
    if (weaponRenderer) {
        DestroyObjectOf(weaponRenderer);
        // The body may sit on the renderer's own object, which is already being destroyed; only a
        // body on a different object needs its own call.
        if (weaponRB && &weaponRB->GetObject() != &weaponRenderer->GetObject()) {
            DestroyObjectOf(weaponRB);
        }
    }
}

}  // namespace nightjar
