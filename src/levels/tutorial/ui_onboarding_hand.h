#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class Image;

/// A hand that bobs over a control to say: press here.
class UIOnboardingHand : public Component {
public:
    void Show();
    /// Over `target`, moved by `offset`.
    void Show(Ref<Transform> target, Vec3 offset);
    void Hide();

    /// The bobbing picture, and the point in the world it is shown over.
    Ref<Image> Picture() const { return hand; }
    Vec3 PointsAt() const { return pos0; }

    static void Describe(Type<UIOnboardingHand>& type);

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<Image> hand;
    Vec2 movementDelta{0, 30};  // how far it bobs
    float frequency = 1.5f;     // bobs a second
    bool autoShow = false;
    Vec3 offset{};
    Vec3 pos0{};  // where it bobs from
    float timer = 0;
};

}  // namespace nightjar
