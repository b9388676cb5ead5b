#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

/// The ear, usually on the camera. Distance takes little from a sound and never silences it, so that what happens
/// off screen is still heard. The one enabled last counts; without any, every sound is central and at full volume.
class SoundListener : public Component {
public:
    float GainAt(Vec3 point) const;
    /// The sine of the angle from straight ahead, kept small enough for both speakers to sound.
    float PanAt(Vec3 point) const;

    static void Describe(Type<SoundListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    float nearDistance = 25;  // metres; full volume up to here
    float farDistance = 50;
    float farVolume = 0.5f;
};

}  // namespace nightjar
