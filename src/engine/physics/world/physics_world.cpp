/*
 * Turns changes in the scene into changes of the collider index and the simulation, and runs the
 * physics step. Changed colliders wait in `queued` until RefreshColliders sorts them into
 * triggers, solids of a simulated body, or fixed solids. A step refreshes and rebuilds first, then
 * simulates, writes the poses back, refreshes again for what that moved, senses with the triggers
 * and sends the contacts.
 */
#include "engine/physics/world/physics_world.h"

#include "engine/content/content.h"
#include "engine/physics/world/triggers.h"
#include "engine/scene/world.h"

namespace nightjar {

namespace {

constexpr int kStepPartsWithJoints = 2;

int DepthOf(const std::unique_ptr<SimulatedBody>& body)
{
    int depth = 0;
    for (Ref<Transform> above = body->Owner().GetTransform(); above; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : matrix(Content::Load<CollisionMatrix>(CollisionMatrix::kId)) {}

void PhysicsWorld::Add(Collider& collider)
{
    // A collider keeps its number when it is removed and added again; 0 means that it has none
    // yet.
    if (collider.serial == 0) {
        collider.serial = ++lastSerial;
    }
    collider.proxy = proxies.emplace_back(std::make_unique<ColliderProxy>(collider, collider.serial, queued)).get();
    collider.GetTransform().Watch(*collider.proxy);
    NoteChange(collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    ColliderProxy* proxy = std::exchange(collider.proxy, nullptr);
    if (!proxy) {
        return;
    }
    collider.GetTransform().Unwatch(*proxy);
    // The index, the simulation, the triggers and the queue hold plain pointers to the proxy, so
    // it leaves them all before the last line frees it.
    Withdraw(*proxy);
    std::erase(queued, proxy);
    std::erase_if(proxies, [proxy](const auto& held) { return held.get() == proxy; });
}

void PhysicsWorld::NoteChange(Collider& collider)
{
    collider.proxy->changed = true;
    collider.proxy->OnTransformMoved();
}

void PhysicsWorld::NoteChangeUnder(const Transform& transform)
{
    for (Component* component : transform.GetObject().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component)) {
            collider->NoteChange();
        }
    }
    for (const Transform* child : transform.Children()) {
        // A child with its own body is skipped with all below it, as those colliders belong to
        // that body.
        if (!child->Get<RigidBody>()) {
            NoteChangeUnder(*child);
        }
    }
}

void PhysicsWorld::Place(RigidBody& body, bool present)
{
    NoteChangeUnder(body.GetTransform());
    // Links keep a pointer to the SimulatedBody, so they go before it can be destroyed below.
    GetJoints().Loosen(body);

    const bool dynamic = present && !body.kinematic;
    if (dynamic && body.simulated) {
        body.simulated->MarkStale();
    } else if (dynamic) {
        body.simulated = bodies.emplace_back(std::make_unique<SimulatedBody>(body)).get();
        bodiesInOrder = false;
    } else if (SimulatedBody* leaving = std::exchange(body.simulated, nullptr)) {
        // The colliders outlive the simulated body. With `partOf` left set, their next Withdraw
        // would call RemoveSolid on a destroyed object.
        for (ColliderProxy* solid : leaving->Solids()) {
            solid->partOf = nullptr;
        }
        simulation.Remove(*leaving);
        std::erase_if(bodies, [leaving](const auto& held) { return held.get() == leaving; });
    }
}

void PhysicsWorld::Prepare(SimulatedBody& body)
{
    // Refreshing may add or drop solids, and adopting a teleport may find a new scale; both can
    // make the body stale, so the test comes last.
    RefreshColliders();
    body.AdoptTeleport();
    if (body.IsStale()) {
        simulation.Rebuild(body);
    }
}

const ColliderIndex& PhysicsWorld::CurrentIndex()
{
    RefreshColliders();
    return index;
}

void PhysicsWorld::RefreshColliders()
{
    if (queued.empty()) {
        return;
    }
    for (ColliderProxy* proxy : queued) {
        Refresh(*proxy);
    }
    queued.clear();
    index.Balance();
}

void PhysicsWorld::Refresh(ColliderProxy& proxy)
{
    const Collider& collider = proxy.collider;
    proxy.queued = false;
    proxy.shape = collider.WorldShape();
    if (std::exchange(proxy.changed, false)) {
        // The proxy leaves in its old role before the new one is read. A solid that becomes a
        // trigger is thus taken from its body first, and then enters the triggers as a newcomer.
        Withdraw(proxy);
        proxy.layer = collider.GetObject().Layer();
        proxy.touches = matrix->TouchedBy(proxy.layer);
        proxy.trigger = collider.IsTrigger();
        proxy.body = collider.Body();
    }
    if (!proxy.shape.HasVolume() || (proxy.body && !proxy.body->Collides())) {
        Withdraw(proxy);
        return;
    }

    // Has to be asked before Put brings the proxy in; otherwise a new trigger would never be
    // listed.
    const bool entering = !proxy.IsInWorld();
    index.Put(proxy);
    if (proxy.trigger) {
        if (entering) {
            triggers.push_back(&proxy);
        }
    } else if (proxy.partOf) {
        proxy.partOf->FollowSolid(proxy);
    } else if (proxy.body && proxy.body->simulated) {
        proxy.body->simulated->AddSolid(proxy);
    } else {
        // Solids without a body end up here, and those of a body that is not simulated, such as a
        // kinematic one.
        simulation.PutFixed(proxy);
    }
}

void PhysicsWorld::Withdraw(ColliderProxy& proxy)
{
    if (!proxy.IsInWorld()) {
        return;
    }
    index.Remove(proxy);
    simulation.RemoveFixed(proxy);
    if (proxy.partOf) {
        proxy.partOf->RemoveSolid(proxy);
    }
    std::erase(triggers, &proxy);
    // When it comes back, its sweep must not start from where it was before.
    proxy.sweptFrom.reset();
}

void PhysicsWorld::Step()
{
    RefreshColliders();
    for (const auto& body : bodies) {
        Prepare(*body);
    }
    GetJoints().BeginStep();

    // The most demanding body decides for the whole step. If one needs 3 parts and a joint is
    // awake, there are 3; if everything sleeps, 0.
    int parts = GetJoints().AnyAwake() ? kStepPartsWithJoints : 0;
    for (const auto& body : bodies) {
        parts = std::max(parts, body->BeginStep());
    }
    simulation.Step(parts, contacts);
    for (const auto& body : bodies) {
        body->EndStep();
    }
    ShowBodies(1);

    // Showing the bodies has moved their transforms, so the index must catch up before the
    // triggers search it.
    RefreshColliders();
    for (ColliderProxy* trigger : triggers) {
        SenseWith(*trigger, index, contacts);
    }
    World::Instance().RunStarts();
    contacts.Send();
}

void PhysicsWorld::ShowBodies(float blend)
{
    SortBodies();
    // All teleports are adopted before any pose is written. Showing a parent moves its children's
    // transforms, which a later AdoptTeleport would take for the game's doing. Parents are shown
    // first, so that a child corrects its pose afterwards.
    for (const auto& body : bodies) {
        body->AdoptTeleport();
    }
    for (const auto& body : bodies) {
        body->Show(blend);
    }
}

void PhysicsWorld::SortBodies()
{
    if (!std::exchange(bodiesInOrder, true)) {
        std::ranges::stable_sort(bodies, {}, DepthOf);
    }
}

void PhysicsWorld::AnchorNewTriggers()
{
    RefreshColliders();
    for (ColliderProxy* trigger : triggers) {
        // A trigger that already has a starting point keeps it.
        trigger->sweptFrom = trigger->sweptFrom.value_or(trigger->shape.center);
    }
}

}  // namespace nightjar
