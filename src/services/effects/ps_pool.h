#pragma once

#include "engine/math/rotation.h"
#include "foundation/pools/multi_pool.h"
#include "foundation/singletons/dont_use_this_singleton.h"
#include "services/effects/ps_wrapper.h"

namespace nightjar {

/// The effects that code asks for by a fixed key.
struct PSMarkers {
    static inline const std::string BloodMarker = "Blood";
    static inline const std::string BestOfBest = "BestOfBest";  // a collected coin
};

/// Keeps copies of the short effects ready for the whole run, so that none is made in the middle of a fight.
class PSPool : public DontUseThisSingleton<PSPool> {
public:
    struct PSPoolSettings {
        Ref<PSWrapper> ParticlesTemplate() const { return particlesTemplate; }
        int Prewarm() const { return prewarm; }
        const std::string& InspectorName() const { return inspectorName; }

        static void Describe(Type<PSPoolSettings>& type);

        Ref<PSWrapper> particlesTemplate;
        int prewarm = 5;
        std::string inspectorName;  // its copies are named after it
    };

    /// With a `parent` the effect follows it, and the place is relative to it; otherwise the place is in the world.
    void Play(const std::string& particleKey, Vec3 position, Quat rotation = {}, Ref<Transform> parent = {});
    void ReturnParticleSystem(Ref<PSWrapper> poolObject);

    static void Describe(Type<PSPool>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void CheckAuthoring(Complaints& complaints) const;

    List<PSPoolSettings> particlesPools;
    MultiPool<std::string, PSWrapper> particleSystemPool;
};

}  // namespace nightjar
