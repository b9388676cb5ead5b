/*
 * Stretches one laser beam to the first thing a ray meets and reports that collider. The ray
 * starts at this object and runs along its forward axis; the distance then becomes the local z
 * scale of the beam model. ApplyStateChanges() multiplies whatever scale it finds, so it has to
 * follow GetCollisionAndUpdateLength(), which sets the full length afresh.
 */
#include "units/devices/laser_element.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/debug_draw/ddraw.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"

namespace nightjar {

NIGHTJAR_CLASS(LaserElement);

void LaserElement::Describe(Type<LaserElement>& type)
{
    type.Field("laserMaxLen", &LaserElement::laserMaxLen);
    type.Field("referenceLaserLength", &LaserElement::referenceLaserLength);
    type.Field("laserTransform", &LaserElement::laserTransform).Required();
    type.Field("glow", &LaserElement::glow);
    type.Field("collisionMask", &LaserElement::collisionMask);
    type.Field("noCharacterCollision", &LaserElement::noCharacterCollision);
    type.Rule([](const LaserElement& beam, Complaints& complaints) {
        if (beam.referenceLaserLength <= 0 || beam.laserMaxLen <= 0) {
            complaints.push_back("laserMaxLen and referenceLaserLength must be above 0");
        }
        const int character = Layers::Named("Character");
        if (!beam.collisionMask.Contains(character) || beam.noCharacterCollision.Contains(character)) {
            complaints.push_back("collisionMask must hold Character, and noCharacterCollision must not");
        }
    });
}

void LaserElement::SetLaserLength(float length)
{
    // The parents' share of the world scale, taken from the parent: a beam folded to a scale of 0 has none of its own.
    const Vec3 local = laserTransform->LocalScale();
    const Ref<Transform> parent = laserTransform->Parent();
    const float parentsScale = parent ? parent->Scale().z : 1;
    // With a reference of 3.5 m and a parent's z scale of 0.25, a length of 7 gives 7 / 3.5 / 0.25
    // = 8 locally. That is 2 in the world, from which Length() gets 2 * 3.5 = 7 again.
    laserTransform->SetLocalScale(WithZ(local, length / referenceLaserLength / parentsScale));
    if (const Ref<Camera> camera = Camera::Main(); glow && camera) {
        Transform& sprite = glow->GetTransform();
        sprite.SetLocalEuler(WithX(sprite.LocalEuler(), camera->GetTransform().Euler().x));
    }
}

float LaserElement::Length() const
{
    return laserTransform->Scale().z * referenceLaserLength;
}

Ref<Collider> LaserElement::GetCollisionAndUpdateLength()
{
    const Ref<Character> player = GameConnector::Player();
    // Without an enabled hero the beam must not stop at the Character layer, which the authoring
    // rule keeps out of the second mask.
    const LayerMask mask = player && player->IsEnabled() ? collisionMask : noCharacterCollision;
    RayHit hit;
    const bool met = DDraw::Raycast(GetTransform().Position(), GetTransform().Forward(), hit, laserMaxLen, mask);
    SetLaserLength(met ? Distance(GetTransform().Position(), hit.point) : laserMaxLen);
    return met ? hit.collider : nullptr;
}

// A beam of 4 m at a progress of 0.25 shows 1 m while unfolding and 3 m while folding.
void LaserElement::ApplyStateChanges(bool active, float progress)
{
    const Vec3 scale = laserTransform->LocalScale();
    laserTransform->SetLocalScale(WithZ(scale, scale.z * (active ? progress : 1 - progress)));
}

}  // namespace nightjar
