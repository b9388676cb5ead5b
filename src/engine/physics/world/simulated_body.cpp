/*
 * Carries one dynamic body between its scene transform and Bullet. Build makes the Bullet body
 * from the solids, BeginStep hands it damped velocities, EndStep reads back pose and velocities,
 * and Show writes the pose to the transform. The transform's version number tells the game's
 * writes from its own, and AdoptTeleport takes those over. Bullet works at the centre of mass, so
 * `massFrame` converts to and from the object's pose.
 */
#include "engine/physics/world/simulated_body.h"

#include "engine/physics/physics.h"
#include "engine/physics/world/bullet_math.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace nightjar {

namespace {

constexpr float kRestingShift = 0.06f;  // metres
constexpr float kRestingTurn = 20;      // degrees
constexpr float kTopSpeed = 100;
constexpr float kAbyss = -100;  // whatever has fallen this far is left there
constexpr float kLeastScale = 1e-4f;
constexpr float kBareInertia = 0.1f;           // per kilogram, of a body without a solid collider
constexpr float kLeastJointedInertia = 0.02f;  // per kilogram
constexpr float kAlwaysSafeTravel = 0.08f;     // metres
constexpr int kMostStepParts = 4;

constexpr float kLeastLimbDrag = 3;  // angular
constexpr float kSecondsToFall = 2;
constexpr float kSettlingSpeed = 0.4f;  // metres per second; a free fall gets past it in spite of the drag
constexpr float kSettlingDrag = 10;
constexpr float kSettlingAngularDrag = 30;

// An eighth of the box round the shape. It serves as a weight, where nothing but the ratio counts:
// a half size of (0, 1, 0) with a radius of 0.5 gives 0.5 * 1.5 * 0.5 = 0.375.
float VolumeOf(const ColliderShape& shape)
{
    const Vec3 reach = shape.halfSize + shape.radius;
    return reach.x * reach.y * reach.z;
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner) : owner(owner)
{
    NoteShown();
    pose = previous = wanted = shown;
}

void SimulatedBody::AddSolid(ColliderProxy& proxy)
{
    solids.push_back(&proxy);
    proxy.partOf = this;
    stale = true;
}

void SimulatedBody::RemoveSolid(ColliderProxy& proxy)
{
    solids.Remove(&proxy);
    proxy.partOf = nullptr;
    stale = true;
}

void SimulatedBody::FollowSolid(ColliderProxy& proxy)
{
    // A collider on the body's own object moves with it, so just its size can change. One on a
    // child can also shift within the body; if the whole body moves, its relative pose stays and
    // nothing is rebuilt.
    const bool canShift = &proxy.collider.GetObject() != &owner.GetObject();
    if (!proxy.shape.HasSizeOf(proxy.shapeInBody) || (canShift && !RelativeShape(proxy).HasPoseOf(proxy.shapeInBody))) {
        stale = true;
    }
}

ColliderShape SimulatedBody::RelativeShape(const ColliderProxy& proxy) const
{
    const Transform& transform = owner.GetTransform();
    return proxy.shape.RelativeTo(transform.Position(), transform.Rotation());
}

bool SimulatedBody::HasSize() const
{
    const Vec3 scale = glm::abs(owner.GetTransform().Scale());
    // A position that is not finite also keeps the body out of Bullet.
    return std::min({scale.x, scale.y, scale.z}) > kLeastScale && std::isfinite(LengthSquared(pose.position));
}

void SimulatedBody::Build()
{
    // Cleared even if nothing gets built: the body then counts as asleep, and the step passes it
    // over.
    stale = false;
    // This destroys the btRigidBody, so no constraint may refer to it any more. Limb marking,
    // steadied inertia and time awake are lost with it.
    built.reset();
    if (!HasSize()) {
        return;
    }
    built = std::make_unique<Parts>();
    btCollisionShape& shape = BuildShape();
    // There is no shape to work out the inertia from, so it goes by mass alone: 5 kg give 0.5 on
    // each axis.
    if (solids.empty()) {
        built->inertia *= owner.mass * kBareInertia;
    } else {
        shape.calculateLocalInertia(owner.mass, built->inertia);
    }

    btRigidBody& body = built->body;
    body.setCollisionShape(&shape);
    // Zero inertia is Bullet's way of saying that a body cannot be turned.
    body.setMassProps(owner.mass, owner.lockRotation ? btVector3(0, 0, 0) : built->inertia);
    // BeginStep sets the gravity itself, according to the owner's setting.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(BT_LARGE_FLOAT, BT_LARGE_FLOAT);  // `JudgeRest` decides instead
    body.setUserPointer(this);
    Place();
}

btCollisionShape& SimulatedBody::BuildShape()
{
    Vec3 weightedCenter;
    float volume = 0;
    for (ColliderProxy* solid : solids) {
        const ColliderShape& shape = solid->shapeInBody = RelativeShape(*solid);
        // Bullet keeps pointers to these shapes; a deque does not move its elements when it grows
        // at the end.
        built->convexes.emplace_back(shape);
        built->thickness = std::min(built->thickness, shape.Thickness());
        weightedCenter += shape.center * VolumeOf(shape);
        volume += VolumeOf(shape);
    }
    // A lone solid needs no compound, and its own pose serves as the mass frame.
    if (solids.size() == 1) {
        built->massFrame = ToBullet(solids[0]->shapeInBody.center, solids[0]->shapeInBody.rotation);
        return built->convexes[0].Get();
    }
    for (int i = 0; i < solids.Count(); ++i) {
        const ColliderShape& shape = solids[i]->shapeInBody;
        // With weights of 1 at x = 0 and 3 at x = 4 the centre is at 3, and the children sit at -3
        // and 1. Without solids the loop does not run, so the zero volume divides nothing.
        const Vec3 massCenter = weightedCenter / volume;
        built->massFrame.setOrigin(ToBullet(massCenter));
        built->compound.addChildShape(ToBullet(shape.center - massCenter, shape.rotation), &built->convexes[i].Get());
    }
    return built->compound;
}

void SimulatedBody::SteadyForJoints()
{
    if (!owner.lockRotation) {
        // The largest axis, or the floor if that is more, goes for all three: 2 kg with (0.001,
        // 0.01, 0.01) get 0.04 all round. It starts from the inertia that Build stored, so a
        // second joint on the body changes nothing further.
        const float inertia = std::max(built->inertia[built->inertia.maxAxis()], owner.mass * kLeastJointedInertia);
        built->body.setMassProps(owner.mass, ToBullet(Vec3(inertia)));
        built->body.updateInertiaTensor();
    }
}

void SimulatedBody::Place()
{
    built->body.setCenterOfMassTransform(ToBullet(pose.position, pose.rotation) * built->massFrame);
    Wake();
}

void SimulatedBody::Wake()
{
    if (built) {
        built->body.activate();
    }
}

Vec3 SimulatedBody::SpinFrom(Vec3 impulse, Vec3 point) const
{
    if (!built) {
        return {};
    }
    const btVector3 arm = ToBullet(point) - built->body.getCenterOfMassPosition();
    // The world's inverse inertia times the torque impulse, arm cross impulse. It is zero for a
    // body whose rotation is locked.
    return FromBullet(built->body.getInvInertiaTensorWorld() * arm.cross(ToBullet(impulse)));
}

void SimulatedBody::AdoptTeleport()
{
    if (owner.GetTransform().PoseVersion() == shownVersion) {
        return;
    }
    const Pose before = shown;
    NoteShown();
    // Position and rotation are taken over separately, so that a game which writes one does not
    // replace the other with an interpolated value. Setting `previous` too keeps Show from
    // blending across the jump.
    if (shown.position != before.position) {
        pose.position = previous.position = wanted.position = shown.position;
    }
    if (shown.rotation != before.rotation) {
        pose.rotation = previous.rotation = wanted.rotation = shown.rotation;
    }
    // It has been scaled to nothing, or back from it.
    if (HasSize() != (built != nullptr)) {
        stale = true;
    } else if (built && shown != before) {
        Place();
    }
}

int SimulatedBody::BeginStep()
{
    // Done for sleeping bodies too, so that Show finds nothing left to blend.
    previous = pose;
    if (IsAsleep()) {
        return 0;
    }
    built->secondsAwake += Time::kPhysicsStep;
    float drag = owner.drag;
    float angularDrag = owner.angularDrag;
    if (built->isLimb) {
        const bool settling = built->secondsAwake > kSecondsToFall && Length(owner.velocity) < kSettlingSpeed;
        drag += settling ? kSettlingDrag : 0;
        angularDrag = std::max(angularDrag, kLeastLimbDrag) + (settling ? kSettlingAngularDrag : 0);
    }
    // Dividing cannot reverse the motion, however strong the drag: if drag times step is 0.2, a
    // speed of 6 becomes 5.
    const Vec3 velocity = ClampLength(owner.velocity / (1 + drag * Time::kPhysicsStep), kTopSpeed);
    const Vec3 spin = ClampLength(owner.angularVelocity / (1 + angularDrag * Time::kPhysicsStep), owner.maxSpin);
    built->body.setLinearVelocity(ToBullet(velocity));
    built->body.setAngularVelocity(ToBullet(spin));
    built->body.setGravity(ToBullet(owner.gravity ? Physics::kGravity : Vec3()));

    // Travelling 0.25 m in a step with a thickness of 0.1 m gives 2.5, so 3 parts. Without solids
    // the thickness is infinite, and the result is raised to 1.
    const float safeTravel = std::max(built->thickness, kAlwaysSafeTravel);
    return Clamp(CeilToInt(Length(velocity) * Time::kPhysicsStep / safeTravel), 1, kMostStepParts);
}

void SimulatedBody::EndStep()
{
    if (IsAsleep()) {
        owner.Stop();
        return;
    }
    btRigidBody& body = built->body;
    const btTransform place = body.getCenterOfMassTransform() * built->massFrame.inverse();
    pose.position = FromBullet(place.getOrigin());
    // A locked body keeps its exact rotation instead of one that has been through Bullet's
    // matrices.
    if (!owner.lockRotation) {
        pose.rotation = Normalized(FromBullet(place.getRotation()));
    }
    owner.velocity = FromBullet(body.getLinearVelocity());
    owner.angularVelocity = FromBullet(body.getAngularVelocity());
    JudgeRest();
}

/// By how far it gets, not by its speed: a limb pressed against its joint's limit trembles without going anywhere.
void SimulatedBody::JudgeRest()
{
    if (pose.position.y < kAbyss) {
        built->body.setActivationState(ISLAND_SLEEPING);
    } else if (Distance(pose.position, restingAt.position) > kRestingShift ||
               Angle(pose.rotation, restingAt.rotation) > kRestingTurn) {
        // With its speed thresholds out of reach, Bullet counts towards sleep all the time, and
        // Wake starts the count again. A limb that trembles by 3 cm stays near `restingAt` and
        // falls asleep; one that keeps creeping gets past 6 cm and stays awake.
        restingAt = pose;
        Wake();
    }
}

void SimulatedBody::Show(float blend)
{
    Pose next = pose;
    if (owner.interpolate && blend < 1 && previous != pose) {
        next.position = Lerp(previous.position, pose.position, blend);
        next.rotation = owner.lockRotation ? pose.rotation : Lerp(previous.rotation, pose.rotation, blend);
    }

    Transform& transform = owner.GetTransform();
    const bool carriedOff = transform.PoseVersion() != shownVersion;  // by a body above it
    // Compared with `wanted` and not `shown`, as the transform may give back a slightly different
    // pose than it was asked for, and would then be written again without need.
    if (!built || (next == wanted && !carriedOff)) {
        return;
    }
    // A body that was carried off has lost its rotation as well, so both are written.
    if (carriedOff || next.rotation != wanted.rotation) {
        transform.SetPose(next.position, next.rotation);
    } else {
        transform.SetPosition(next.position);
    }
    wanted = next;
    NoteShown();
}

void SimulatedBody::NoteShown()
{
    const Transform& transform = owner.GetTransform();
    // Read back from the transform, so that its rounding is not mistaken for a teleport later.
    shown = {transform.Position(), transform.Rotation()};
    shownVersion = transform.PoseVersion();
}

}  // namespace nightjar
