/*
 * Gives random jolts to one of two bones of a dead enemy, frame by frame, until its time is up.
 * Init must come first: it picks the bones, sets the component's own removal and starts the
 * crackle.
 */
#include "units/body/enemy_ragdoll_electrifier.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "units/enemies/enemy_fsm.h"
#include "units/skins/enemy_skin_host.h"

namespace nightjar {

NIGHTJAR_CLASS(EnemyRagdollElectrifier);

void EnemyRagdollElectrifier::Init(Ref<EnemyFSM> target, Ref<ParticleSystem> electrify)
{
    shakeTarget1 = target->GetSkinHost()->RootBone();
    shakeTarget2 = target->GetSkinHost()->HitBone();
    Destroy(Ref<Component>(this), shakeTime);

    const Ref<ParticleSystem> crackle = Instantiate(electrify, {.parent = shakeTarget1->GetTransform()});
    crackle->GetTransform().SetLocalPose({}, {});
    crackle->GetTransform().SetLocalScale(1.0f);
    crackle->Play();
    // The crackle hangs on the bone and not on this component, so it needs a removal of its own.
    Destroy(crackle->GetObject(), shakeTime);
}

void EnemyRagdollElectrifier::OnFrame()
{
    // Jolts given while time stands still would pile up and launch the body afterwards.
    if (Time::Delta() == 0) {
        return;
    }
    // The timer is cleared after each jolt and so holds the length of one frame. At 0.016 a jolt
    // follows; after a frame of 0.25 it stays above the period and no more come.
    shakeTimer += Time::Delta();
    if (shakeTimer >= shakePeriod) {
        return;
    }
    if (const Ref<RigidBody> bone = Random::Value() > 0.5f ? shakeTarget1 : shakeTarget2) {
        bone->AddImpulse(Random::InsideUnitSphere() * randomnessForce);
    }
    shakeTimer = 0;
}

}  // namespace nightjar
