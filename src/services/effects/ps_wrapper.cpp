/*
 * Runs one effect from placing to release. Waking measures how long the effect lasts,
 * PlayThenRelease lends it to a parent and starts a routine, and that routine waits, cleans up,
 * goes home and reports.
 */
#include "services/effects/ps_wrapper.h"

#include "engine/particles/particle_system.h"

namespace nightjar {

NIGHTJAR_CLASS(PSWrapper);

void PSWrapper::Describe(Type<PSWrapper>& type)
{
    type.Field("marker", &PSWrapper::marker);
    type.Shorthand("marker");
    type.Rule([](const PSWrapper& wrapper, Complaints& complaints) {
        if (!wrapper.Get<ParticleSystem>()) {
            complaints.emplace_back("its object needs a ParticleSystem");
        }
    });
}

void PSWrapper::OnWake()
{
    particleSystem = Get<ParticleSystem>();
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) {
        // The slowest system decides. One of 1 second with particles living 0.5 and a child of 0.6
        // with particles living 2 give 2.6.
        waiter = std::max(waiter, system->Duration() + system->LongestLifetime());
    }
}

void PSWrapper::Play(Vec3 position, Quat rotation)
{
    GetTransform().SetLocalPose(position, rotation);
    particleSystem->Play();
}

void PSWrapper::PlayThenRelease(Vec3 position, Quat rotation, Ref<Transform> parent)
{
    // Remembered before the move, as afterwards the old parent could no longer be asked for.
    const Ref<Transform> home = GetTransform().Parent();
    if (parent) {
        GetTransform().SetParent(parent, Keep::Local);
    }
    Play(position, rotation);
    StartRoutine(Release(home));
}

Routine PSWrapper::Release(Ref<Transform> home)
{
    co_await Seconds(waiter);
    particleSystem->Stop();
    particleSystem->Clear();
    GetTransform().SetParent(home, Keep::Local);
    // Raised last, because a listener may put the effect back in a pool, and by then it must be
    // stopped, empty and under its old parent.
    EventReleased.Raise(this);
}

}  // namespace nightjar
