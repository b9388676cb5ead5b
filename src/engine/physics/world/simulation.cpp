/*
 * Runs Bullet's world for dynamic bodies and the fixed solids around them, and reports what
 * touched. PutFixed and Rebuild add objects whose user pointers lead back to colliders, which
 * SolidOf relies on when contacts are read. In Step, Bullet finds contacts, AmendContacts corrects
 * or drops them before the solver sees them, and NoteContacts then hands the solved ones to the
 * contact book. Bullet lets resting bodies sleep, so whatever adds, moves or removes an object
 * here also wakes what lies around it.
 */
#include "engine/physics/world/simulation.h"

#include "engine/scene/time.h"

namespace nightjar {

namespace {

constexpr int kPooledPairs = 256;  // more come from the heap
constexpr int kSolverIterations = 16;
constexpr float kSecondsToFallAsleep = 0.6f;
constexpr float kLeastBounceSpeed = 1;  // metres per second
constexpr float kTouching = 0.005f;     // metres
constexpr float kWakingReach = 0.05f;   // metres
constexpr float kSeamReach = 0.02f;     // metres; boxes this close count as one surface
constexpr float kLeastExposure = 0.1f;  // what is left of a normal below this is noise

// Bullet allocates both pools when the configuration is built, so an empty world pays for their
// size too.
btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

// A static object points at its one collider, any other at its SimulatedBody. `child` is the index
// of a compound's child and has to follow the order of Solids(). A body with a single solid
// ignores it, because Bullet gives no usable index for a shape that is not a compound.
const ColliderProxy& SolidOf(const btCollisionObject& object, int child)
{
    if (object.isStaticObject()) {
        return *static_cast<const ColliderProxy*>(object.getUserPointer());
    }
    const List<ColliderProxy*>& solids = static_cast<const SimulatedBody*>(object.getUserPointer())->Solids();
    return *solids[solids.size() == 1 ? 0 : child];
}

// Tests one direction only, so the answer is independent of the order just as long as layers meet
// mutually.
bool LayersMeet(const btBroadphaseProxy& one, const btBroadphaseProxy& other)
{
    return (one.m_collisionFilterGroup & other.m_collisionFilterMask) != 0;
}

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy)
{
    return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

}  // namespace

Simulation::Dynamics::Dynamics(Simulation& owner)
    : btDiscreteDynamicsWorld(&owner.dispatcher, &owner.broadphase, &owner.solver, &owner.configuration), owner(owner)
{}

void Simulation::Dynamics::performDiscreteCollisionDetection()
{
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    for (int i = 0; i < owner.dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *owner.dispatcher.getManifoldByIndexInternal(i);
        owner.AmendContacts(manifold);
    }
}

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const
{
    // Fixed solids cannot push each other, so a pair of them would only cost time.
    return LayersMeet(*one, *other) && !(ObjectOf(*one).isStaticObject() && ObjectOf(*other).isStaticObject());
}

Simulation::Simulation(const ColliderIndex& index) : index(index), configuration(SmallPools())
{
    // This is a global of Bullet's and holds for every world in the process.
    gDeactivationTime = kSecondsToFallAsleep;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Bullet now refreshes the bounds of active objects only, so PutFixed has to update those of a
    // solid that it moves.
    dynamics.setForceUpdateAllAabbs(false);

    btContactSolverInfo& solving = dynamics.getSolverInfo();
    solving.m_restitutionVelocityThreshold = kLeastBounceSpeed;
    // Bodies that overlap are moved apart and gain no speed by it, however shallow the overlap.
    solving.m_splitImpulsePenetrationThreshold = 0;
    // With friction along the sliding direction alone, whatever lies still would creep.
    solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
    solving.m_numIterations = kSolverIterations;
}

void Simulation::PutFixed(ColliderProxy& proxy)
{
    // The Bullet shape is built for one size, so a resized solid is taken out and made anew below.
    // A change of pose alone keeps the object.
    if (proxy.fixed && !proxy.fixed->placedAs.HasSizeOf(proxy.shape)) {
        RemoveFixed(proxy);
    }
    const btTransform place = ToBullet(proxy.shape.center, proxy.shape.rotation);
    if (!proxy.fixed) {
        proxy.fixed = std::make_unique<FixedSolid>(proxy.shape);
        btCollisionObject& object = proxy.fixed->object;
        object.setCollisionShape(&proxy.fixed->convex.Get());
        object.setWorldTransform(place);
        // A new object counts as active, which would make its contacts with sleeping bodies look
        // awake.
        object.setActivationState(ISLAND_SLEEPING);
        object.setUserPointer(&proxy);
        dynamics.addCollisionObject(&object, static_cast<int>(LayerMask::Of(proxy.layer).bits),
                                    static_cast<int>(proxy.touches.bits));
        // Only possible after the object is added, as the search starts from its broadphase
        // handle.
        WakeNeighbours(object);
    } else if (!proxy.fixed->placedAs.HasPoseOf(proxy.shape)) {
        btCollisionObject& object = proxy.fixed->object;
        // Wakes what rested on the old place while the bounds still describe it; the second call
        // does the same for the new place.
        WakeNeighbours(object);
        proxy.fixed->placedAs.center = proxy.shape.center;
        proxy.fixed->placedAs.rotation = proxy.shape.rotation;
        object.setWorldTransform(place);
        dynamics.updateSingleAabb(&object);
        WakeNeighbours(object);
    }
}

void Simulation::RemoveFixed(ColliderProxy& proxy)
{
    if (proxy.fixed) {
        // The search needs the broadphase handle, and the world must let go of the object before
        // it is destroyed.
        WakeNeighbours(proxy.fixed->object);
        dynamics.removeCollisionObject(&proxy.fixed->object);
        proxy.fixed.reset();
    }
}

void Simulation::Rebuild(SimulatedBody& body)
{
    // Has to come before Build, since it takes out the rigid body that Built() returns at this
    // moment.
    Remove(body);
    body.Build();
    if (btRigidBody* built = body.Built()) {
        LayerMask layers;
        LayerMask touches;
        // Bullet knows one group and one mask for each body, so a compound gets the union over its
        // solids. That lets through pairs of solids that should not meet, which AmendContacts
        // sorts out.
        for (const ColliderProxy* solid : body.Solids()) {
            layers = layers | LayerMask::Of(solid->layer);
            touches = touches | solid->touches;
        }
        dynamics.addRigidBody(built, static_cast<int>(layers.bits), static_cast<int>(touches.bits));
    }
}

void Simulation::Remove(SimulatedBody& body)
{
    // Joints go first, because Bullet's constraints refer to the bodies that they tie.
    joints.Loosen(body.Owner());
    if (btRigidBody* built = body.Built()) {
        WakeNeighbours(*built);
        dynamics.removeRigidBody(built);
    }
}

// Activates the objects within kWakingReach of this one's bounds whose layers meet its own. The
// object must be in the world, or it has no handle to read. Static objects found on the way stay
// as they are, since Bullet's activate() skips them.
void Simulation::WakeNeighbours(const btCollisionObject& object)
{
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* other) override
        {
            if (LayersMeet(*own, *other)) {
                ObjectOf(*other).activate();
            }
            return true;
        }

        const btBroadphaseProxy* own = nullptr;
    };

    Waker waker;
    waker.own = object.getBroadphaseHandle();
    const btVector3 reach = ToBullet(Vec3(kWakingReach));
    broadphase.aabbTest(waker.own->m_aabbMin - reach, waker.own->m_aabbMax + reach, waker);
}

void Simulation::Step(int parts, ContactBook& contacts)
{
    for (int part = 0; part < parts; ++part) {
        // With 0 substeps allowed, Bullet advances by exactly the time given and keeps no
        // remainder. Two parts thus take half of kPhysicsStep each, and contacts are noted after
        // both, so that a touch within the first is not lost.
        dynamics.stepSimulation(Time::kPhysicsStep / static_cast<float>(parts), 0);
        NoteContacts(contacts);
    }
    // Nothing moves, but the manifolds of sleeping bodies persist and their contacts are still
    // reported.
    if (parts == 0) {
        NoteContacts(contacts);
    }
}

void Simulation::AmendContacts(btPersistentManifold& manifold) const
{
    if (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()) {
        return;
    }
    // Goes backwards because removing a point moves the last one into its slot, and that one has
    // already been handled.
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const ColliderProxy& a = SolidOf(*manifold.getBody0(), point.m_index0);
        const ColliderProxy& b = SolidOf(*manifold.getBody1(), point.m_index1);
        // Two colliders with bodies of which at least one is simulated as a fixed solid; such a
        // pair is dropped if a joint ties the bodies.
        const bool kinematicPair = a.body && b.body && (a.fixed || b.fixed);
        if (!a.touches.Contains(b.layer) || (kinematicPair && joints.AreTied(a.body.Get(), b.body.Get()))) {
            manifold.removeContactPoint(i);
            continue;
        }
        // With 0.4 and 0.9 this gives 0.6, and a frictionless side makes the whole contact
        // frictionless. The bouncier side decides the bounce.
        point.m_combinedFriction = std::sqrt(a.collider.Friction() * b.collider.Friction());
        point.m_combinedRestitution = std::max(a.collider.Bounce(), b.collider.Bounce());

        const float side = a.fixed ? -1.0f : 1.0f;  // Bullet's normal points out of b
        const Vec3 spot = FromBullet(a.fixed ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
        // Now points from the fixed solid to the mover, whichever of the two is a; multiplying by
        // `side` again below restores Bullet's direction.
        const Vec3 outward = FromBullet(point.m_normalWorldOnB) * side;
        if (const auto normal = NormalAcrossSeam(a.fixed ? a : b, a.fixed ? b.layer : a.layer, spot, outward)) {
            if (*normal == Vec3()) {
                manifold.removeContactPoint(i);
            } else {
                point.m_normalWorldOnB = ToBullet(*normal * side);
            }
        }
    }
}

/// A body that slides along a row of boxes meets the edge of each next one, and would be knocked off it. So the part
/// of a normal that comes out of a face which another solid covers is dropped, which may leave zero. None means that
/// the contact is fine as it is.
std::optional<Vec3> Simulation::NormalAcrossSeam(const ColliderProxy& solid, int moverLayer, Vec3 point,
                                                 Vec3 normal) const
{
    const ColliderShape& box = solid.shape;
    if (!solid.fixed || !box.IsBox()) {
        return std::nullopt;
    }
    const Vec3 local = Inverse(box.rotation) * normal;
    const Vec3 onBox = box.PointToLocal(point);
    const Vec3 inner = glm::max(box.halfSize - kSeamReach, 0.0f);
    // An axis on which the point changes here lies within kSeamReach of a face or beyond it. On a
    // box with half size 0.5, (0.5, 0.5, 0) becomes (0.48, 0.48, 0): two faces, so an edge. A
    // point amid a face changes on one axis and needs no correction.
    const Vec3 inside = glm::clamp(onBox, -inner, inner);
    if (const glm::ivec3 faces(glm::notEqual(onBox, inside)); faces.x + faces.y + faces.z < 2) {
        return std::nullopt;
    }

    Vec3 exposed = local;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 beyond = inside;
        // Just outside the face that this part of the normal leaves, so the box itself is never
        // found. In the example with normal (0.6, 0.8, 0), x is probed at (0.52, 0.48, 0); a
        // neighbour there leaves (0, 0.8, 0), which becomes (0, 1, 0).
        beyond[axis] = Sign(local[axis]) * (box.halfSize[axis] + kSeamReach);
        const Vec3 probe = box.PointToWorld(beyond);
        index.VisitWithin({probe, probe}, LayerMask::All(), [&](const ColliderProxy& other) {
            if (other.fixed && other.touches.Contains(moverLayer) && other.shape.DistanceTo(probe) == 0) {
                exposed[axis] = 0;
            }
        });
    }
    if (exposed == local) {
        return std::nullopt;
    }
    // Normalizing a tiny remainder would blow noise up into a full normal, so zero tells
    // AmendContacts to remove the point.
    return Length(exposed) < kLeastExposure ? Vec3() : box.rotation * Normalized(exposed);
}

void Simulation::NoteContacts(ContactBook& contacts)
{
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Overlapping bounds are enough for a manifold, and AmendContacts may have emptied it.
        if (manifold.getNumContacts() == 0) {
            continue;
        }
        // Each child of a compound has a manifold of its own, so all these points belong to one pair of colliders.
        const btManifoldPoint* deepest = &manifold.getContactPoint(0);
        Vec3 impulse;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            impulse += FromBullet(point.m_normalWorldOnB) * point.getAppliedImpulse();
            // Distance is negative where the solids overlap, so the smallest is the deepest.
            deepest = point.getDistance() < deepest->getDistance() ? &point : deepest;
        }

        // Body 1 goes first, and the point and normal below are also taken on it, with the normal
        // pointing towards body 0.
        Contact contact(SolidOf(*manifold.getBody1(), deepest->m_index1),
                        SolidOf(*manifold.getBody0(), deepest->m_index0));
        contact.point = FromBullet(deepest->getPositionWorldOnB());
        contact.normal = FromBullet(deepest->m_normalWorldOnB);
        contact.impulse = impulse;
        // Bullet keeps points for solids that are merely near. A gap of 0.008 without an impulse
        // is faint, but with one it counts as a touch.
        contact.faint = deepest->getDistance() > kTouching && impulse == Vec3();
        contact.asleep = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
        contacts.Note(contact);
    }
}

}  // namespace nightjar
