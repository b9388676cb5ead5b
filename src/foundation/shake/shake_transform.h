#pragma once

#include "foundation/shake/shake_transform_event_data.h"
#include "foundation/singletons/singleton_mono.h"

namespace nightjar::inline Zantric {

/// Adds up the running shakes and makes their sum its object's local pose, which is zero at rest. So it belongs under
/// a parent that carries the real pose.
class ShakeTransform : public SingletonMono<ShakeTransform> {
public:
    static void AddShakeEvent(Ref<ShakeTransformEventData> data, Vec3 direction = {});
    static void AddShakeEvent(float amplitude, float frequency, float duration, Curve blendOverLifetime, Vec3 direction,
                              ShakeTransformEventData::Target target);

private:
    struct ShakeEvent {
        ShakeEvent(Ref<ShakeTransformEventData> data, Vec3 direction);

        void Advance(float delta);
        bool IsAlive() const { return timeRemaining > 0; }

        float duration;
        float timeRemaining;
        Ref<ShakeTransformEventData> data;
        std::shared_ptr<ShakeTransformEventData> ownData;  // keeps `data` alive if it is no loaded asset
        Vec3 direction;
        Vec3 noiseOffset;
        Vec3 noise;
    };

    void OnAfterFrame() override;

    List<ShakeEvent> shakeEvents;
};

}  // namespace nightjar::inline Zantric
