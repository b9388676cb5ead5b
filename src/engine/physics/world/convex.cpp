#include "engine/physics/world/convex.h"

#include "engine/physics/world/bullet_math.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace nightjar {

namespace {

constexpr float kEdgeRounding = 0.01f;  // metres; Bullet's contacts are cheap and steady only within such a skin
constexpr float kTouching = 1e-3f;      // metres
constexpr int kMostAdvances = 32;

}  // namespace

Convex::Convex(const ColliderShape& shape)
{
    if (shape.IsBox()) {
        convex = &storage.emplace<btBoxShape>(ToBullet(shape.halfSize));
        convex->setMargin(std::min(kEdgeRounding, shape.Thickness() * 0.5f));
    } else if (shape.halfSize.y > 0) {
        convex = &storage.emplace<btCapsuleShape>(shape.radius, shape.halfSize.y * 2);
    } else {
        convex = &storage.emplace<btSphereShape>(shape.radius);
    }
}

std::optional<float> FirstTouch(const ColliderShape& moving, Vec3 travel, const ColliderShape& still)
{
    Convex one(moving);
    Convex other(still);
    const float skins = one.Get().getMargin() + other.Get().getMargin();
    const btTransform otherPlace = ToBullet(still.center - moving.center, still.rotation);

    // Each advance goes as far as the plane between the two nearest points, which can never be too far.
    float share = 0;
    for (int advance = 0; advance < kMostAdvances && share <= 1; ++advance) {
        btGjkEpaSolver2::sResults cores;
        const bool apart = btGjkEpaSolver2::Distance(&one.Get(), ToBullet(travel * share, moving.rotation),
                                                     &other.Get(), otherPlace, ToBullet(kRight), cores);
        if (!apart || cores.distance - skins <= kTouching) {
            return share;
        }
        const float closing = Dot(travel, Normalized(FromBullet(cores.witnesses[1] - cores.witnesses[0])));
        if (closing <= 0) {
            break;
        }
        share += (cores.distance - skins) / closing;
    }
    return std::nullopt;
}

}  // namespace nightjar
