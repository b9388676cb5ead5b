#pragma once

#include "engine/physics/world/bullet_math.h"
#include "engine/physics/world/collider_proxy.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace nightjar {

/// A tree of the bounds of every collider in the world. Rays, overlaps and triggers search it; the simulation,
/// which knows only whole bodies and moves only in steps, is not involved.
class ColliderIndex {
public:
    /// Adds it, or follows its shape.
    void Put(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// Rebuilds the tree if much has been added, as by a level's load.
    void Balance();

    /// Offers those that may reach into `bounds`, in no particular order.
    template <class Visit>
    void VisitWithin(const Bounds& bounds, LayerMask layers, Visit visit) const
    {
        const btDbvtVolume volume = VolumeOf(bounds);
        Walk(tree.m_root, layers, [&](const btDbvtVolume& node) { return Intersect(node, volume); }, visit);
    }

    /// Offers those that the ray may hit. `visit` returns how far along it the search still has to look.
    template <class Visit>
    void VisitAlong(const Ray& ray, float reach, LayerMask layers, Visit visit) const
    {
        const Vec3 slowness = glm::clamp(1.0f / ray.direction, -kSlowest, kSlowest);
        const auto crosses = [&](const btDbvtVolume& node) {
            const Vec3 toMin = (FromBullet(node.Mins()) - ray.origin) * slowness;
            const Vec3 toMax = (FromBullet(node.Maxs()) - ray.origin) * slowness;
            const Vec3 in = glm::min(toMin, toMax);
            const Vec3 out = glm::max(toMin, toMax);
            return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, reach});
        };
        Walk(tree.m_root, layers, crosses, [&](const ColliderProxy& proxy) { reach = visit(proxy); });
    }

private:
    static constexpr float kSlowest = 1e20f;  // stands for infinity, which times zero would be no number

    static btDbvtVolume VolumeOf(const Bounds& bounds)
    {
        return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    }

    template <class Enters, class Visit>
    static void Walk(const btDbvtNode* node, LayerMask layers, const Enters& enters, const Visit& visit)
    {
        for (; node && enters(node->volume); node = node->childs[1]) {
            if (node->isleaf()) {
                if (const auto& proxy = *static_cast<const ColliderProxy*>(node->data); layers.Contains(proxy.layer)) {
                    visit(proxy);
                }
                return;
            }
            Walk(node->childs[0], layers, enters, visit);
        }
    }

    btDbvt tree;
    int addedSinceBalance = 0;
};

}  // namespace nightjar
