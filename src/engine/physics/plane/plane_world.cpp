/*
 * Runs Box2D for the plane's colliders and turns its contacts into Enter, Stay and Exit messages.
 * Each collider has one body with at most one fixture, and the body carries the serial number that
 * leads from a contact back to its member. A step copies changed transforms into Box2D, simulates,
 * writes the dynamic bodies back and then compares the touches with those of the step before.
 * Adding a collider makes only an empty body; its pose and shape follow when the next ray or step
 * reads the transforms.
 */
#include "engine/physics/plane/plane_world.h"

#include "engine/content/content.h"
#include "engine/physics/collision_matrix.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <box2d/box2d.h>

namespace nightjar {

namespace {

constexpr float kLongestRay = 1000;  // metres; Box2D's rays have two ends
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox2d(Vec2 vector)
{
    return {vector.x, vector.y};
}

Vec2 FromBox2d(b2Vec2 vector)
{
    return {vector.x, vector.y};
}

int SerialOf(b2Fixture* fixture)
{
    return static_cast<int>(fixture->GetBody()->GetUserData().pointer);
}

/// Box2D's own filter has only 16 bits, so a fixture carries its layer's number.
struct LayerFilter final : b2ContactFilter {
    // Replaces Box2D's group rule, under which two fixtures with the same positive number would
    // always collide. Here the number is only a layer to look up in the matrix.
    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override
    {
        const Ref<CollisionMatrix> matrix = Content::Load<CollisionMatrix>(CollisionMatrix::kId);
        return matrix->TouchedBy(one->GetFilterData().groupIndex).Contains(other->GetFilterData().groupIndex);
    }
};

}  // namespace

PlaneWorld::PlaneWorld() : world(ToBox2d(Vec2(Physics::kGravity)))
{
    // Box2D keeps just the pointer, so the filter has to outlive this constructor.
    static LayerFilter filter;
    world.SetContactFilter(&filter);
    // Box2D stops updating contacts between sleeping bodies, and SetTransform wakes nothing, so a
    // resting trigger could miss what is moved into it.
    world.SetAllowSleeping(false);
}

void PlaneWorld::Add(PlaneCollider& collider)
{
    // Box2D finds no contacts between two bodies that it does not move, so a trigger is one that merely floats.
    b2BodyDef definition;
    definition.type = collider.dynamic || collider.trigger ? b2_dynamicBody : b2_staticBody;
    definition.gravityScale = collider.dynamic ? 1 : 0;
    // A collider that is enabled again gets a new number, so its touches start over with Enter
    // instead of going on as Stay.
    definition.userData.pointer = ++lastSerial;
    members[lastSerial] = {&collider, world.CreateBody(&definition)};
}

void PlaneWorld::Remove(const PlaneCollider& collider)
{
    const auto found = std::ranges::find(members, &collider, [](const auto& entry) { return entry.second.collider; });
    if (found != members.end()) {
        // This destroys the body's contacts too, so FindTouches never meets a serial number that
        // has left the members.
        world.DestroyBody(found->second.body);
        members.erase(found);
    }
}

void PlaneWorld::Reshape(const Member& member)
{
    const PlaneCollider& collider = *member.collider;
    if (b2Fixture* old = member.body->GetFixtureList()) {
        member.body->DestroyFixture(old);
    }
    // Sizes need the scale without its sign, but the centre keeps it so that a mirrored object
    // mirrors its offset. At scale (-2, 1), a size of (1, 1) gives half sizes of (1, 0.5), and a
    // centre of (1, 0) lands at (-2, 0).
    const Vec2 stretch = glm::abs(member.scale);
    const Vec2 halfSize = (collider.radius ? Vec2(*collider.radius) : collider.size * 0.5f) * stretch;
    // Too thin for Box2D to make a shape of. The old fixture is already gone, so the member
    // touches nothing and rays skip it until its scale or layer changes.
    if (std::min(halfSize.x, halfSize.y) < b2_linearSlop) {
        return;
    }

    b2CircleShape circle;
    circle.m_p = ToBox2d(collider.center * member.scale);
    // A circle cannot stretch into an ellipse, so the larger axis wins: radius 0.5 at scale (2, 3)
    // becomes 1.5.
    circle.m_radius = std::max(halfSize.x, halfSize.y);
    b2PolygonShape rectangle;
    rectangle.SetAsBox(halfSize.x, halfSize.y, circle.m_p, 0);

    b2FixtureDef definition;
    definition.shape = collider.radius ? static_cast<b2Shape*>(&circle) : &rectangle;
    definition.density = 1;
    definition.isSensor = collider.trigger;
    definition.filter.groupIndex = static_cast<std::int16_t>(member.layer);
    member.body->CreateFixture(&definition);
}

void PlaneWorld::FollowTransforms()
{
    for (auto& [serial, member] : members) {
        const Transform& transform = member.collider->GetTransform();
        // Only a pose that someone else has changed is copied. A new member has no version yet, so
        // its first visit always places it.
        if (member.poseVersion != transform.PoseVersion()) {
            member.poseVersion = transform.PoseVersion();
            const Vec3 right = transform.Right();
            member.body->SetTransform(ToBox2d(Vec2(transform.Position())), std::atan2(right.y, right.x));
        }
        const Vec2 scale(transform.Scale());
        const int layer = transform.GetObject().Layer();
        // A new member's layer is -1, which no object has, so this also builds the first fixture.
        if (scale != member.scale || layer != member.layer) {
            member.scale = scale;
            member.layer = layer;
            Reshape(member);
        }
    }
}

void PlaneWorld::MoveTransforms()
{
    for (auto& [serial, member] : members) {
        if (member.collider->dynamic) {
            Transform& transform = member.collider->GetTransform();
            transform.SetPose(Vec3(FromBox2d(member.body->GetPosition()), transform.Position().z),
                              AngleAxis(member.body->GetAngle() * kRadToDeg, kForward));
            // Remembers the world's own write; otherwise the next FollowTransforms would take it
            // for a teleport and set the body's pose again.
            member.poseVersion = transform.PoseVersion();
        }
    }
}

List<PlaneHit> PlaneWorld::CastRay(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers)
{
    List<PlaneHit> hits;
    const float length = std::min(maxDistance, kLongestRay);
    // Phrased so that a distance or direction that is not a number fails as well as one that is
    // zero.
    if (!(length * Length(direction) > 0)) {
        return hits;
    }
    FollowTransforms();
    const b2RayCastInput ray{ToBox2d(origin), ToBox2d(origin + direction * length), 1};
    for (const auto& [serial, member] : members) {
        const b2Fixture* fixture = member.body->GetFixtureList();
        if (b2RayCastOutput hit; fixture && layers.Contains(member.layer) && fixture->RayCast(&hit, ray, 0)) {
            // The fraction is of the shortened ray: with a maxDistance of 20, a hit at 0.25 is 5
            // away.
            const float distance = hit.fraction * length;
            hits.push_back({member.collider, origin + direction * distance, FromBox2d(hit.normal), distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &PlaneHit::distance);
    return hits;
}

void PlaneWorld::Step()
{
    FollowTransforms();
    world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
    MoveTransforms();

    World::Instance().RunStarts();
    // The new touches are in place before any handler runs, and handlers that remove colliders
    // change only the members, so both loops can go on.
    Touches before = std::exchange(touches, FindTouches());
    for (auto& [pair, touch] : before) {
        if (!touches.contains(pair)) {
            touch.contact.impulse = 0;
            Send(touch, PlaneContact::Phase::Exit);
        }
    }
    for (const auto& [pair, touch] : touches) {
        Send(touch, before.contains(pair) ? PlaneContact::Phase::Stay : PlaneContact::Phase::Enter);
    }
}

PlaneWorld::Touches PlaneWorld::FindTouches()
{
    Touches found;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D lists a contact as soon as the bounding boxes overlap, before the shapes
        // themselves touch.
        if (!contact->IsTouching()) {
            continue;
        }
        const int a = SerialOf(contact->GetFixtureA());
        const int b = SerialOf(contact->GetFixtureB());
        PlaneContact ofA{.other = members.at(b).collider};
        ofA.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        if (!ofA.trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            ofA.point = FromBox2d(manifold.points[0]);
            ofA.normal = FromBox2d(manifold.normal);
            ofA.impulse = contact->GetManifold()->points[0].normalImpulse;
        }
        PlaneContact ofB = ofA;
        ofB.other = members.at(a).collider;
        ofB.normal = -ofA.normal;
        // Each side gets its own entry: serial numbers 3 and 7 are stored under {3, 7} and {7, 3},
        // with opposite normals.
        found[{a, b}] = {ofB.other, ofA};
        found[{b, a}] = {ofA.other, ofB};
    }
    return found;
}

void PlaneWorld::Send(Touch touch, PlaneContact::Phase phase)
{
    // A handler called earlier in this step may have destroyed either collider or switched the
    // object off.
    if (!touch.own || !touch.contact.other || !touch.own->GetObject().IsActive()) {
        return;
    }
    touch.contact.phase = phase;
    touch.own->GetObject().Notify("a contact in the plane", [&](Component& component) {
        if (auto* listener = dynamic_cast<PlaneContactListener*>(&component); listener && !component.IsDoomed()) {
            listener->OnPlaneContact(touch.contact);
        }
    });
}

}  // namespace nightjar
