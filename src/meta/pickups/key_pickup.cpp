/*
 * Spins and glints a key until it is touched by a collider that has a KeyOnCharacter with no key
 * yet, then plays the pickup effects and hands the key's object to that carrier. OnStart notes the
 * time and heading from which the glint and the spin go on. The effects are dealt with before
 * TakeKey, which comes last.
 */
#include "meta/pickups/key_pickup.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "levels/set_pieces/glint.h"
#include "levels/set_pieces/key_on_character.h"
#include "services/audio/audio_manager.h"

namespace nightjar {

NIGHTJAR_CLASS(KeyPickup);

void KeyPickup::Describe(Type<KeyPickup>& type)
{
    type.Field("rotationSpeed", &KeyPickup::rotationSpeed);
    type.Field("pickupAnim", &KeyPickup::pickupAnim).Required();
    type.Field("keyGlow", &KeyPickup::keyGlow);
    type.Field("mr", &KeyPickup::mr).Required();
    type.Field("blinkMat", &KeyPickup::blinkMat).Required();
}

void KeyPickup::OnStart()
{
    loadTime = Time::Now();
    ang = GetTransform().Euler().y;
    if (keyGlow) {
        keyGlow->Play();
    }
    mr->SetMaterial(blinkMat, Glint::kSlot);
}

void KeyPickup::OnFrame()
{
    ang += rotationSpeed * Time::Delta();
    GetTransform().SetEuler(WithY(GetTransform().Euler(), ang));
}

void KeyPickup::OnAfterFrame()
{
    // Sweep may give no value; 0 then stands in, so the material is still updated.
    Glint::Show(*mr->OwnMaterial(Glint::kSlot), GetTransform().Position(), Glint::Sweep(loadTime).value_or(0));
}

void KeyPickup::OnTriggerEnter(Collider& other)
{
    // Keys do not stack: one who holds a key leaves this one lying until he has used his.
    const Ref<KeyOnCharacter> carrier = other.Get<KeyOnCharacter>();
    if (!carrier || carrier->HasKey()) {
        return;
    }
    AudioManager::PlayAtPosition(AudioPlace::Key_Pickup, GetTransform().Position());
    pickupAnim->Play();
    Transform& sparks = pickupAnim->GetTransform();
    // Read before the burst loses its parent and written back afterwards, so that its local scale
    // stays the same. Detached, it no longer follows the key to the carrier.
    const Vec3 scale = sparks.LocalScale();
    sparks.SetParent(nullptr);
    sparks.SetLocalScale(scale);
    if (keyGlow) {
        keyGlow->GetObject().SetActive(false);
    }
    carrier->TakeKey(GetObject());
}

}  // namespace nightjar
