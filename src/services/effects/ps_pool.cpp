/*
 * Lends out effect copies by marker and takes them back when they have finished. OnWake fills one
 * pool for each authored row, and OnStart plays the copies once. Play borrows a copy and lets it
 * run by itself; the wrapper's EventReleased then leads to ReturnParticleSystem, which files it
 * under the same marker.
 */
#include "services/effects/ps_pool.h"

#include "engine/particles/particle_system.h"
#include "foundation/logging/dlog.h"

namespace nightjar {

void PSPool::PSPoolSettings::Describe(Type<PSPoolSettings>& type)
{
    // OnWake and the authoring rule both dereference the template without a check, so a row cannot
    // do without it.
    type.Field("particlesTemplate", &PSPoolSettings::particlesTemplate).Required();
    type.Field("prewarm", &PSPoolSettings::prewarm);
    type.Field("inspectorName", &PSPoolSettings::inspectorName);
    type.Shorthand("particlesTemplate");
}

NIGHTJAR_CLASS(PSPool);

void PSPool::Describe(Type<PSPool>& type)
{
    type.Field("particlesPools", &PSPool::particlesPools);
    type.Rule(&PSPool::CheckAuthoring);
}

void PSPool::Play(const std::string& particleKey, Vec3 position, Quat rotation, Ref<Transform> parent)
{
    if (const Ref<PSWrapper> effect = particleSystemPool.TryGet(particleKey)) {
        effect->PlayThenRelease(position, rotation, parent);
    } else {
        // An unknown key costs only the effect: it is logged and the caller carries on.
        DLog::Error("Particle System not found: {}", particleKey);
    }
}

void PSPool::ReturnParticleSystem(Ref<PSWrapper> poolObject)
{
    particleSystemPool.TryReturn(poolObject->Marker(), poolObject);
}

void PSPool::OnWake()
{
    DontUseThisSingleton::OnWake();
    // A pool that is not the instance stops here. It neither listens for releases nor makes
    // copies, so its OnStart finds nothing to play.
    if (!IsInstance(this)) {
        return;
    }
    PSWrapper::EventReleased.Add(this, &PSPool::ReturnParticleSystem);
    for (const PSPoolSettings& settings : particlesPools) {
        const Ref<PSWrapper> original = settings.ParticlesTemplate();
        // The copies hang under the pool's own transform, which is the home they return to after
        // following some other parent.
        particleSystemPool.Add(original->Marker(),
                               CloneFactory<PSWrapper>(original, GetTransform(), settings.InspectorName() + " "),
                               settings.Prewarm());
    }
}

void PSPool::OnStart()
{
    // Playing each copy once, behind the loading screen, spares the first fight whatever a first play costs.
    for (const Ref<PSWrapper>& effect : particleSystemPool.Objects()) {
        // Plain Play raises no release, which suits copies that were never taken out of the pool.
        effect->Play(GetTransform().Position(), GetTransform().Rotation());
    }
}

void PSPool::CheckAuthoring(Complaints& complaints) const
{
    // An effect played without a parent gets its place as a local pose under this object, which
    // equals the world pose only while this matrix is the identity.
    if (GetTransform().Matrix() != Mat4(1)) {
        complaints.emplace_back("it must stand at the origin, unturned and unscaled, as callers give world positions");
    }
    List<std::string> markers;
    for (const PSPoolSettings& settings : particlesPools) {
        const PSWrapper& effect = *settings.ParticlesTemplate();
        // The marker is the pool's key, so an empty or repeated one could not pick out a single
        // effect. Of two rows marked "Blood", the second is reported.
        if (effect.Marker().empty() || markers.Contains(effect.Marker())) {
            complaints.push_back(effect.Whereabouts() + " needs a marker of its own");
        }
        markers.push_back(effect.Marker());
        const auto outlastsItsPlay = [](const Ref<ParticleSystem>& system) { return !system->IsOneShot(); };
        // Child systems are checked too, since one that loops would have no end for the wrapper to
        // wait for.
        if (std::ranges::any_of(effect.GetAllInChildren<ParticleSystem>(), outlastsItsPlay)) {
            complaints.push_back(effect.Whereabouts() + " is reused, so it can neither loop nor destroy itself");
        }
    }
}

}  // namespace nightjar
