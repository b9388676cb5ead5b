#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "units/model/ihittable.h"

namespace nightjar {

/// Carries every noise of the level to every listener, at once. Each decides for itself whether it is near enough.
class NoiseTransmitter : public SingletonMono<NoiseTransmitter> {
public:
    /// Where it was, and what was struck to make it, which may be none.
    Event<Vec3, Ref<IHittable>> eventNoise;

    template <class Owner, class Callback>
    void AddListener(Owner* owner, Callback callback)
    {
        eventNoise.Add(owner, std::move(callback));
    }

    void RaiseNoise(Vec3 noisePos, Ref<IHittable> source = {}) const;
};

}  // namespace nightjar
