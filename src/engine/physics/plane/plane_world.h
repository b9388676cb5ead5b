#pragma once

#include "engine/physics/plane/plane_physics.h"

#include <box2d/b2_world.h>

namespace nightjar {

/// Box2D's world, with one body for each running `PlaneCollider`.
class PlaneWorld {
public:
    PlaneWorld();

    void Add(PlaneCollider& collider);
    void Remove(const PlaneCollider& collider);

    List<PlaneHit> CastRay(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers);
    void Step();

private:
    struct Member {
        PlaneCollider* collider = nullptr;
        b2Body* body = nullptr;
        std::optional<std::uint32_t> poseVersion;
        Vec2 scale;
        int layer = -1;
    };

    struct Touch {
        Ref<PlaneCollider> own;
        PlaneContact contact;
    };

    using Touches = std::map<std::pair<int, int>, Touch>;  // by the two serial numbers, own first

    static void Reshape(const Member& member);
    void FollowTransforms();
    void MoveTransforms();
    Touches FindTouches();
    static void Send(Touch touch, PlaneContact::Phase phase);

    b2World world;
    std::map<int, Member> members;  // by serial number
    Touches touches;
    int lastSerial = 0;
};

}  // namespace nightjar
