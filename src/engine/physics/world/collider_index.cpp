#include "engine/physics/world/collider_index.h"

namespace nightjar {

namespace {

constexpr float kSkin = 0.005f;  // metres, against rounding
constexpr float kSlack = 0.2f;   // metres that a mover can go before the tree has to change
constexpr int kAdditionsPerBalance = 64;
constexpr int kLeavesPairedExactly = 4;

}  // namespace

void ColliderIndex::Put(ColliderProxy& proxy)
{
    btDbvtVolume volume = VolumeOf(proxy.shape.GetBounds());
    volume.Expand(ToBullet(Vec3(kSkin)));
    if (proxy.leaf) {
        tree.update(proxy.leaf, volume, kSlack);
    } else {
        proxy.leaf = tree.insert(volume, &proxy);
        ++addedSinceBalance;
    }
}

void ColliderIndex::Remove(ColliderProxy& proxy)
{
    if (proxy.leaf) {
        tree.remove(std::exchange(proxy.leaf, nullptr));
    }
}

void ColliderIndex::Balance()
{
    if (addedSinceBalance >= kAdditionsPerBalance) {
        tree.optimizeTopDown(kLeavesPairedExactly);
        addedSinceBalance = 0;
    }
}

}  // namespace nightjar
