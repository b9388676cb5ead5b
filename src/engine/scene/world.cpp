/*
 * Makes objects and components, switches them on and off, and runs their start and repeating
 * steps. Building goes through Make and Attach, which set up memory and links, then
 * FinishBuilding, then Activate, which works out the active flags of a tree and hands the changed
 * components to Reconcile. Reconcile wakes and enables them and queues their start in `starting`.
 * Start then puts them in the joining half of the step lists they need, and Run merges that half
 * and calls the steps, in the order of the birth numbers that Attach gives out.
 */
#include "engine/scene/world.h"

#include "engine/scene/scenes.h"

namespace nightjar {

World::World()
{
    // SpreadActivity lets a parentless object be active only when its scene is loaded, so
    // `survivors` has to count as loaded from the start.
    survivors.loaded = true;
}

Object& World::Make(Traits traits, const Class& transformClass, Transform* parent, Scene& scene)
{
    Object& object = *objects.emplace_back(std::make_unique<Object>());
    object.name = std::move(traits.name);
    object.layer = traits.layer;
    object.activeSelf = traits.activeSelf;
    object.isStatic = traits.isStatic;
    // A parent outranks `scene`, so a child is made in the same scene as its parent.
    object.scene = parent ? parent->GetObject().scene : &scene;
    // Attached before anything else, so the transform is the object's first component and has its
    // lowest birth number.
    object.transform = &static_cast<Transform&>(Attach(object, transformClass));
    object.transform->parent = parent;
    // SiblingsOf reads the parent and the scene, so both must be set by now.
    SiblingsOf(*object.transform).push_back(object.transform);
    NoteHierarchyChange();
    return object;
}

Component& World::Attach(Object& object, const Class& type)
{
    if (!type.isComponent || !type.create) {
        throw Fault(type.name + " cannot be attached to an object");
    }
    // `storage` owns the component and `components` lists those in use, so a destroyed one can
    // leave the list before its memory goes.
    Component& component = *object.storage.emplace_back(static_cast<Component*>(type.Create().release()));
    component.attachedTo = &object;
    component.described = &type;
    component.birth = ++births;
    object.components.push_back(&component);
    return component;
}

// For an object that is already built: the new component goes through OnBuilt and Reconcile here,
// so it may wake and be enabled before this returns. Its start waits in the queue. A second
// transform is refused.
Component& World::AddComponent(Object& object, const Class& type)
{
    if (!object.IsAlive() || type.IsA(ClassOf<Transform>())) {
        throw Fault(type.name + " cannot be added to " + object.Path());
    }
    Component& component = Attach(object, type);
    NoteHierarchyChange();
    Guarded(&component, "OnBuilt", [&] { component.OnBuilt(); });
    Reconcile(component);
    return component;
}

void World::FinishBuilding(Object& root)
{
    for (Component* component : ComponentsUnder(root)) {
        Guarded(component, "OnBuilt", [&] { component->OnBuilt(); });
    }
}

// Walks depth first with a stack, pushing children in reverse so that the first is popped first: A
// with children B and C, and D under B, gives A, B, D, C. Copy and SpreadDoom rely on parents
// coming before their children. The result is a snapshot, so a caller may change the hierarchy
// while looping over it.
std::vector<Object*> World::ObjectsUnder(Object& root)
{
    std::vector<Object*> found;
    std::vector<Object*> ahead{&root};
    while (!ahead.empty()) {
        const auto children = found.emplace_back(ahead.back())->transform->Children();
        ahead.pop_back();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            ahead.push_back(&(*child)->GetObject());
        }
    }
    return found;
}

std::vector<Component*> World::ComponentsUnder(Object& root)
{
    std::vector<Component*> found;
    for (const Object* object : ObjectsUnder(root)) {
        found.insert(found.end(), object->components.begin(), object->components.end());
    }
    return found;
}

Object& World::Copy(Object& original, const Placement& placement, Remap& remap)
{
    // All objects come first, so that a field can be pointed at the copy of anything in the original.
    const std::vector<Object*> originals = ObjectsUnder(original);
    for (const Object* from : originals) {
        // The parent of an inner object is already in `remap`, as parents come first in
        // `originals`. That list was taken before anything was made, so a copy placed under its
        // own original is not copied in turn.
        Transform* parent = from == &original
                                ? placement.parent.Get()
                                : static_cast<Transform*>(remap.CopyOf(from->transform->parent->GetIdentity()));
        Object& to = Make({from->name, from->layer, from->activeSelf, from->isStatic}, *from->transform->described,
                          parent, *Scenes::Active());
        remap.Add(*from, to);
        for (const Component* component : from->components) {
            // Make has already attached the transform, so it is only paired up here.
            remap.Add(*component, component == from->transform ? *to.transform : Attach(to, *component->described));
        }
    }
    for (const Object* from : originals) {
        for (const Component* component : from->components) {
            auto& twin = static_cast<Component&>(*remap.CopyOf(component->GetIdentity()));
            component->described->CopyFields(AddressOf(*component), AddressOf(twin), remap);
        }
    }

    auto& copy = static_cast<Object&>(*remap.CopyOf(original.GetIdentity()));
    FinishBuilding(copy);
    // Set in world space and before Activate, so that wake steps see the final pose.
    if (placement.rotation) {
        copy.transform->SetRotation(*placement.rotation);
    }
    if (placement.position) {
        copy.transform->SetPosition(*placement.position);
    }
    Activate(copy);
    return copy;
}

List<Transform*>& World::SiblingsOf(const Transform& transform)
{
    return transform.parent ? transform.parent->children : transform.GetObject().scene->roots;
}

void World::Relink(Transform& transform, Transform* parent, Scene& scene)
{
    Object& root = transform.GetObject();
    // Must come before the parent changes, since SiblingsOf finds the old list through it. The
    // push below needs the new parent and scene in the same way.
    SiblingsOf(transform).Remove(&transform);
    transform.parent = parent;
    for (Object* object : ObjectsUnder(root)) {
        object->scene = parent ? parent->GetObject().scene : &scene;
    }
    SiblingsOf(transform).push_back(&transform);
    // The local pose is kept, so the world pose may differ under the new parent.
    transform.MarkStale();
    SpreadDoom(root);
    NoteHierarchyChange();
    for (Component* component : ComponentsUnder(root)) {
        Guarded(component, "OnParentChanged", [&] { component->OnParentChanged(); });
    }
}

void World::Activate(std::span<Transform* const> roots)
{
    // Every switch is set before any step runs, so a wake step sees what is active and what is not.
    std::vector<Component*> affected;
    for (const Transform* root : roots) {
        SpreadActivity(root->GetObject(), affected);
    }
    NoteHierarchyChange();
    Reconcile(affected);
}

void World::Activate(Object& root)
{
    Activate({&root.transform, 1});
}

void World::SpreadActivity(Object& object, std::vector<Component*>& affected)
{
    const Transform* parent = object.transform->parent;
    const bool active =
        object.activeSelf && !object.dying && (parent ? parent->GetObject().active : object.scene->loaded);
    // Children depend on this flag and their own switch, so the walk can stop when it has not
    // changed. A child whose own switch was flipped must therefore be given to Activate as a root
    // itself.
    if (active == object.active) {
        return;
    }
    object.active = active;
    object.deactivations += active ? 0 : 1;
    affected.insert(affected.end(), object.components.begin(), object.components.end());
    for (const Transform* child : object.transform->children) {
        SpreadActivity(child->GetObject(), affected);
    }
}

// Say E wakes first and G does not. Switching their object on, the first pass enables E, then the
// loop enables G and finds E done. Switching it off, the first pass skips E because the object is
// inactive, and the loop disables G, then E.
void World::Reconcile(const std::vector<Component*>& components)
{
    // The engine's components are the first to come and the last to go.
    for (Component* component : components) {
        if (component->described->wakesFirst && component->attachedTo->active && !component->life.dying) {
            Reconcile(*component);
        }
    }
    for (const bool wakesFirst : {false, true}) {
        for (Component* component : components) {
            if (component->described->wakesFirst == wakesFirst) {
                Reconcile(*component);
            }
        }
    }
}

// Compares the wanted state with the flags in `life` and calls steps only for the difference, so a
// repeated call with nothing changed does nothing.
void World::Reconcile(Component& component)
{
    Component::Life& life = component.life;
    // Asked anew each time, because OnWake may switch the object off and `shouldRun` must see
    // that.
    const auto isPresent = [&] { return component.attachedTo->active && !life.dying; };
    if (!life.woken && isPresent()) {
        life.woken = true;
        Guarded(&component, "OnWake", [&] { component.OnWake(); });
    }

    const bool shouldRun = life.woken && component.switchedOn && isPresent();
    if (shouldRun == life.running) {
        return;
    }
    // Set before the step is called, as `woken` is, so that a nested call from inside it finds the
    // state up to date.
    life.running = shouldRun;
    if (!shouldRun) {
        Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
        return;
    }
    // Queued once, even if it is enabled, disabled and enabled again before the starts run.
    if (!life.started && !std::exchange(life.startQueued, true)) {
        starting.emplace_back(component);
    }
    Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
}

void World::RunStarts()
{
    // A start may enable other components and so queue more, hence the swap for an empty list and
    // the loop.
    while (!starting.empty()) {
        for (const Ref<Component>& component : std::exchange(starting, {})) {
            if (component) {
                Start(*component, component->life.running);
            }
        }
    }
}

void World::RunStartsOfLoad()
{
    // Notes who was running before the first start. If A's start switches off component B, B still
    // gets its own; if it switches off B's whole object, B does not.
    std::vector<std::pair<Component*, bool>> due;
    for (const Ref<Component>& component : std::exchange(starting, {})) {
        if (component) {
            due.emplace_back(component.Get(), component->life.running);
        }
    }
    for (const auto& [component, wasRunning] : due) {
        Start(*component, component->life.running || (wasRunning && component->attachedTo->active));
    }
    RunStarts();
}

/// One that is not `ready` is queued again when it is next enabled.
void World::Start(Component& component, bool ready)
{
    // Cleared even when the start is refused, or Reconcile could not queue it again.
    component.life.startQueued = false;
    if (!ready || component.life.doomed) {
        return;
    }
    component.life.started = true;
    const Class::Steps steps = component.described->steps;
    if (steps.physics) {
        physicsSteps.joining.push_back(&component);
    }
    if (steps.frame) {
        frameSteps.joining.push_back(&component);
    }
    if (steps.afterFrame) {
        afterFrameSteps.joining.push_back(&component);
    }
    Guarded(&component, "OnStart", [&] { component.OnStart(); });
}

void World::RunPhysicsSteps()
{
    Run(physicsSteps, &Component::OnPhysicsStep, "OnPhysicsStep");
}

void World::RunFrameSteps()
{
    Run(frameSteps, &Component::OnFrame, "OnFrame");
}

void World::RunAfterFrameSteps()
{
    Run(afterFrameSteps, &Component::OnAfterFrame, "OnAfterFrame");
}

void World::Run(StepList& list, Component::Step step, std::string_view name)
{
    // Starts come first, so that a newly enabled component has its start before its first
    // repeating step.
    RunStarts();
    for (Component* component : std::exchange(list.joining, {})) {
        // Keeps the list sorted by birth: 5 joining 3 and 7 goes between them, though it started
        // last.
        list.components.insert(std::ranges::upper_bound(list.components, component->birth, {}, &Component::birth),
                               component);
    }
    for (Component* component : list.components) {
        // Checked at each turn, since an earlier step may have disabled or condemned this one. A
        // disabled component stays listed and resumes when enabled, without a second start.
        if (component->life.running && !component->life.doomed) {
            Guarded(component, name, [&] { (component->*step)(); });
        }
    }
}

}  // namespace nightjar
