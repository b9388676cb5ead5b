#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace nightjar {

class SpriteRenderer;

/// One beam of a laser trap. It shines along its forward axis and ends at the first thing in its way.
class LaserElement : public Component {
public:
    /// Metres in the world, whatever the scale of its parents.
    void SetLaserLength(float length);
    /// Stretches the beam to what it meets, and says what that is.
    Ref<Collider> GetCollisionAndUpdateLength();
    /// Shortens the beam while it unfolds (`active`) or folds away.
    void ApplyStateChanges(bool active, float progress);
    void Init() { SetLaserLength(kFoldedLength); }
    /// Metres, as it shows now.
    float Length() const;

    static constexpr float kFoldedLength = 0.01f;  // metres

    static void Describe(Type<LaserElement>& type);

private:
    float laserMaxLen = 10;             // metres
    float referenceLaserLength = 3.5f;  // metres of the beam model at a scale of 1, along its z axis
    Ref<Transform> laserTransform;
    Ref<SpriteRenderer> glow;
    LayerMask collisionMask;         // while the hero is about
    LayerMask noCharacterCollision;  // once he is gone
};

}  // namespace nightjar
