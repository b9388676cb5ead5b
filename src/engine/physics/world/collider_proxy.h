#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/world/convex.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

struct btDbvtNode;

namespace nightjar {

class SimulatedBody;

/// A solid collider that is not part of a dynamic body, as the simulation holds it.
struct FixedSolid {
    explicit FixedSolid(const ColliderShape& shape) : convex(shape), placedAs(shape) {}

    Convex convex;
    btCollisionObject object;
    ColliderShape placedAs;
};

/// What the physics world knows of one running collider. Changes only queue it, to be refreshed when next needed.
struct ColliderProxy final : TransformWatcher {
    ColliderProxy(Collider& collider, std::uint32_t serial, std::vector<ColliderProxy*>& queue)
        : collider(collider), serial(serial), queue(queue)
    {}

    void OnTransformMoved() override
    {
        if (!std::exchange(queued, true)) {
            queue.push_back(this);
        }
    }

    bool IsInWorld() const { return leaf != nullptr; }

    Collider& collider;
    const std::uint32_t serial;
    std::vector<ColliderProxy*>& queue;
    bool queued = false;
    bool changed = true;  // in more than its pose

    ColliderShape shape;
    int layer = 0;
    LayerMask touches;
    bool trigger = false;
    Ref<RigidBody> body;
    btDbvtNode* leaf = nullptr;

    // A solid in the world is either fixed or part of a dynamic body.
    std::unique_ptr<FixedSolid> fixed;
    SimulatedBody* partOf = nullptr;
    ColliderShape shapeInBody;

    std::optional<Vec3> sweptFrom;  // a trigger's centre at the last step
    bool hasMoved = false;          // a trigger, from one step to another
};

}  // namespace nightjar
