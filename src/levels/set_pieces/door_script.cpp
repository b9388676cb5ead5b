/*
 * Takes a locked door from shut to open, once. While it is shut, OnAfterFrame moves a glint over
 * the lock pieces through the materials that OnStart put into blinkMats. Open plays the sound and
 * the effects at once, and a timer then runs BurstLock and SwingLeaf. The opened flag turns later
 * calls away, and BurstLock empties blinkMats, which ends the glint.
 */
#include "levels/set_pieces/door_script.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "engine/scene/time.h"
#include "foundation/scene/scene_search.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/set_pieces/glint.h"
#include "meta/pickups/coin_drop.h"
#include "meta/pickups/key_pickup.h"
#include "services/audio/audio_manager.h"
#include "units/body/loot_on_death.h"

namespace nightjar {
namespace {

constexpr float kUnlockTime = 0.2f;
constexpr float kSwing = 90;

/// Those that lie about, fly like coins, or are carried by guards.
long CountKeys(const Scene& level)
{
    const auto isKey = [](const Ref<CoinDrop>& coin) { return coin->dropTypeG() == CoinDrop::DropType::key; };
    const auto holdsKey = [](const Ref<LootOnDeath>& loot) { return loot->ShowKeyTest(); };
    return FindAllIn<KeyPickup>(level).Count() + std::ranges::count_if(FindAllIn<CoinDrop>(level), isKey) +
           std::ranges::count_if(FindAllIn<LootOnDeath>(level), holdsKey);
}

}  // namespace

NIGHTJAR_CLASS(DoorScript);

void DoorScript::Describe(Type<DoorScript>& type)
{
    type.Field("opensInside", &DoorScript::opensInside);
    type.Field("openTime", &DoorScript::openTime);
    type.Field("openDistance", &DoorScript::openDistance);
    type.Field("openDelay", &DoorScript::openDelay);
    type.Field("lockImpulse", &DoorScript::lockImpulse);
    type.Field("doorTransform", &DoorScript::doorTransform).Required();
    type.Field("lockPhysics", &DoorScript::lockPhysics);
    type.Field("lockRenderers", &DoorScript::lockRenderers);
    type.Field("openEffect", &DoorScript::openEffect).Required();
    type.Field("idleEffect", &DoorScript::idleEffect).Required();
    type.Field("doorCol", &DoorScript::doorCol).Required();
    type.Field("opened", &DoorScript::opened);
    type.Rule(&DoorScript::CheckAuthoring);
}

void DoorScript::CheckAuthoring(Complaints& complaints) const
{
    // A missing piece fails both tests, as the reference is checked before it is used.
    const auto isHeld = [](const Ref<RigidBody>& piece) { return piece && piece->IsKinematic(); };
    const auto glints = [](const Ref<Renderer>& piece) { return piece && piece->GetMaterial(Glint::kSlot); };
    if (lockPhysics.Count() != lockRenderers.Count()) {
        complaints.push_back("lockPhysics and lockRenderers must list the same pieces");
    }
    if (!std::ranges::all_of(lockPhysics, isHeld) || !std::ranges::all_of(lockRenderers, glints)) {
        complaints.push_back("each lock piece must be kinematic and have the glint as its second material");
    }
    if (doorCol && !doorCol->Get<NavObstacle>()) {
        complaints.push_back("doorCol needs a NavObstacle beside it, or nobody finds a path through the open door");
    }
    // Counted over the whole level, whichever door the rule runs on: two doors and one key give 1
    // < 2.
    if (const Ref<Scene> level = GetObject().GetScene();
        level && CountKeys(*level) < FindAllIn<DoorScript>(*level).Count()) {
        complaints.push_back("the level has more locked doors than keys");
    }
}

void DoorScript::OnStart()
{
    loadTime = Time::Now();
    for (const Ref<Renderer>& piece : lockRenderers) {
        // Kept in the order of lockRenderers, since OnAfterFrame pairs the two lists by index.
        blinkMats.push_back(piece->OwnMaterial(Glint::kSlot));
    }
}

void DoorScript::OnAfterFrame()
{
    // One sweep crosses all the pieces, one after another.
    const std::optional<float> sweep = Glint::Sweep(loadTime);
    const auto pieces = static_cast<float>(blinkMats.Count());
    for (int piece = 0; piece < blinkMats.Count(); ++piece) {
        // With three pieces and a sweep at 0.5 the shifts are 1.5, 0.5 and -0.5, so the band is on
        // the second piece alone.
        const float shift = sweep ? *sweep * pieces - static_cast<float>(piece) : 0;
        Glint::Show(*blinkMats[piece], lockRenderers[piece]->GetTransform().Position(), shift);
    }
}

void DoorScript::Open()
{
    if (opened) {
        return;
    }
    AudioManager::PlayAtPosition(AudioPlace::Unlock_Door, GetTransform().Position());
    openEffect->Play();
    idleEffect->Stop();
    // Set before the timer runs, so that a second call during the wait is turned away.
    opened = true;
    SingletonTimer::AddTimer(kUnlockTime, [this] {
        BurstLock();
        SwingLeaf();
    });
}

void DoorScript::BurstLock()
{
    Vec3 centre;
    for (const Ref<RigidBody>& piece : lockPhysics) {
        // Two pieces at x 1 and 3 give 0.5 + 1.5 = 2, so they are thrown towards -x and +x. With
        // an empty list nothing is divided, as the loop does not run.
        centre += piece->GetTransform().Position() / static_cast<float>(lockPhysics.Count());
    }
    for (const Ref<RigidBody>& piece : lockPhysics) {
        // Freed first, since added velocity does not drive a kinematic body.
        piece->SetKinematic(false);
        piece->AddVelocity(Normalized(piece->GetTransform().Position() - centre) * lockImpulse);
    }
    for (const Ref<Renderer>& piece : lockRenderers) {
        piece->SetMaterials({piece->GetMaterial()});
    }
    // OnAfterFrame loops over this list, so from here on it leaves the dropped glint materials
    // alone.
    blinkMats.clear();
}

void DoorScript::SwingLeaf()
{
    // The target is a local rotation, not a turn added to the present one: a leaf that stands at
    // yaw 0 swings 90 degrees. OutBack carries it a little past that and back.
    doorTransform->TweenLocalRotation(FromEuler(0, opensInside ? kSwing : -kSwing, 0), openTime)
        .SetEase(Ease::OutBack)
        .SetDelay(openDelay)
        .OnStart([this] {
            // The way is freed when the swing starts, not when Open is called, for bodies and path
            // finding alike.
            doorCol->SetEnabled(false);
            doorCol->Get<NavObstacle>()->SetEnabled(false);
        });
}

}  // namespace nightjar
