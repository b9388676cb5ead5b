/*
 * Plays the particles and pops the objects of one effect set at a time. The calls work on
 * fx[currentFX], so a screen picks the set with SetCurrentFX first, and that index must exist in
 * fx. AppearFX and HideFX pair the particle switch with the scale tweens, while ActivateObjects
 * switches the objects with no tween.
 */
#include "meta_screens/boss_reward/ui_reward_fx_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"

namespace nightjar {

NIGHTJAR_CLASS(UIRewardFXController);

namespace {

constexpr float kPoppedOut = 0.1f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void UIRewardFXController::FX::Describe(Type<FX>& type)
{
    type.Field("particles", &FX::particles);
    type.Field("objects", &FX::objects);
}

void UIRewardFXController::Describe(Type<UIRewardFXController>& type)
{
    type.Field("fx", &UIRewardFXController::fx);
    type.Field("currentFX", &UIRewardFXController::currentFX);
}

void UIRewardFXController::ActivateParticles(bool on) const
{
    for (const Ref<ParticleSystem>& particles : fx[currentFX].particles) {
        if (on) {
            particles->GetObject().SetActive(true);
            particles->Play();
        } else {
            // Stop leaves the particle object itself active; only the playing ends.
            particles->Stop();
        }
    }
}

void UIRewardFXController::ActivateParticlesByID(int i, bool on) const
{
    const Ref<ParticleSystem>& particles = fx[currentFX].particles[i];
    if (on) {
        particles->GetObject().SetActive(true);
        particles->Play();
    } else {
        particles->Stop();
    }
}

void UIRewardFXController::ActivateObjects(bool on) const
{
    for (const Ref<Object>& object : fx[currentFX].objects) {
        object->SetActive(on);
    }
}

void UIRewardFXController::AppearObjects() const
{
    for (const Ref<Object>& object : fx[currentFX].objects) {
        Transform& transform = object->GetTransform();
        // A scale tween still running on this object would pull against the new one, so it is
        // dropped before the scale is set.
        Tweens::Kill(&transform);
        transform.SetLocalScale(kPoppedOut);
        object->SetActive(true);
        transform.TweenScale(1, kPopSeconds).SetEase(Ease::OutSine);
    }
}

void UIRewardFXController::DisappearObjects() const
{
    for (const Ref<Object>& object : fx[currentFX].objects) {
        Transform& transform = object->GetTransform();
        // The object stays active while it shrinks and is switched off at the end. Its scale then
        // returns to 1, so that a later ActivateObjects(true) shows it at full size.
        transform.TweenScale(kPoppedOut, kPopSeconds).SetEase(Ease::InBack).OnComplete([object] {
            object->SetActive(false);
            object->GetTransform().SetLocalScale(1);
        });
    }
}

void UIRewardFXController::AppearFX() const
{
    ActivateParticles(true);
    AppearObjects();
}

void UIRewardFXController::HideFX() const
{
    ActivateParticles(false);
    DisappearObjects();
}

void UIRewardFXController::StopAll()
{
    for (int set = 0; set < fx.Count(); ++set) {
        // ActivateParticles and ActivateObjects read currentFX, so the loop has to move it along.
        // With three sets it ends at 2; with none it keeps its value.
        currentFX = set;
        ActivateParticles(false);
        ActivateObjects(false);
    }
}

Ref<Object> UIRewardFXController::GetObjectByID(int i) const
{
    // Only i is checked against the list; currentFX must be valid already.
    const List<Ref<Object>>& objects = fx[currentFX].objects;
    return objects.HasIndex(i) ? objects[i] : nullptr;
}

}  // namespace nightjar
