#pragma once

#include "engine/content/type.h"

namespace nightjar {

/// A rectangle or a circle in the x-y plane, where physics has a small world of its own that ignores z.
///
/// It follows its transform unless it is `dynamic`, in which case it falls and collides and moves its transform.
class PlaneCollider : public Component {
public:
    bool IsTrigger() const { return trigger; }

    static void Describe(Type<PlaneCollider>& type);

private:
    friend class PlaneWorld;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 center;
    Vec2 size{1};
    std::optional<float> radius;  // makes it a circle
    bool trigger = false;
    bool dynamic = false;
};

/// A touch in the plane, as one of the two colliders sees it. A trigger's has no point, normal or impulse.
struct PlaneContact {
    enum class Phase { Enter, Stay, Exit };

    Phase phase = Phase::Enter;
    Ref<PlaneCollider> other;
    bool trigger = false;
    Vec2 point;
    Vec2 normal;        // out of this collider, towards the other
    float impulse = 0;  // along the normal, at `point`
};

/// For a component that wants the contacts of the plane colliders on its object.
class PlaneContactListener {
public:
    virtual void OnPlaneContact(const PlaneContact& contact) = 0;

protected:
    ~PlaneContactListener() = default;
};

}  // namespace nightjar
