/*
 * Implements what an object does for itself and hands the rest to World: waking, relinking,
 * copying and destroying. Setters store the new value before they notify, so whoever is called
 * sees the new state. Templates are told apart by the scene they belong to, and the functions that
 * would destroy them or make them survive loads fault instead.
 */
#include "engine/scene/object.h"

#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace nightjar {

Ref<Object> Object::Create(std::string name, Ref<Transform> parent)
{
    World& world = World::Instance();
    Object& object = world.Make({.name = std::move(name)}, ClassOf<Transform>(), parent.Get(), *Scenes::Active());
    // Waking comes last, when the object already has its transform, parent and scene.
    world.Activate(object);
    return object;
}

Object::~Object()
{
    // Last to first, so that the transform outlives the components that use it.
    while (!storage.empty()) {
        // Popped one at a time, since neither clear() nor the vector's destructor promises an
        // order.
        storage.pop_back();
    }
}

std::string Object::Path() const
{
    const Transform* parent = transform->parent;
    return parent ? parent->GetObject().Path() + '/' + name : name;
}

void Object::SetActive(bool on)
{
    // Setting the same value again does nothing, so components get no repeated enable or disable.
    if (std::exchange(activeSelf, on) != on) {
        World::Instance().Activate(*this);
    }
}

void Object::SetLayer(int newLayer)
{
    if (newLayer < 0 || newLayer >= kLayerCount) {
        ThrowBadIndex(newLayer, kLayerCount);
    }
    if (std::exchange(layer, newLayer) != newLayer) {
        // Goes by index and reads the size anew each time, because a callback that adds a
        // component may reallocate the vector and invalidate iterators.
        for (std::size_t i = 0; i < components.size(); ++i) {
            components[i]->OnLayerChanged();
        }
    }
}

bool Object::IsTemplate() const
{
    return scene == &World::Instance().Templates();
}

Ref<Scene> Object::GetScene() const
{
    return IsTemplate() ? nullptr : scene;
}

void Object::SurviveLoads()
{
    // GetScene is null for a template, so this refuses templates as well as children.
    if (transform->parent || !GetScene()) {
        throw Fault("only a root object of a scene can survive loads");
    }
    World& world = World::Instance();
    world.Relink(*transform, nullptr, world.Survivors());
}

Component& Object::Add(const Class& type)
{
    return World::Instance().AddComponent(*this, type);
}

void Destroy(Ref<Object> object, float delay)
{
    if (object && object->IsTemplate()) {
        throw Fault("a template cannot be destroyed");
    }
    World::Instance().DestroyLater(object, delay);
}

void Destroy(Ref<Component> component, float delay)
{
    // A null component skips the checks. The transform is refused because GetTransform
    // dereferences it for as long as the object exists.
    if (component && (component->GetObject().IsTemplate() || component == &component->GetTransform())) {
        throw Fault("neither a transform nor a template's component can be destroyed");
    }
    World::Instance().DestroyLater(component, delay);
}

Object& InstantiateObject(const Object& original, const Placement& placement)
{
    // Goes by way of the transform, so both kinds of copy share one path.
    return InstantiateComponent(original.GetTransform(), placement).GetObject();
}

Component& InstantiateComponent(const Component& original, const Placement& placement)
{
    Remap remap;
    World::Instance().Copy(original.GetObject(), placement, remap);
    // Copy duplicates the whole object and fills remap, which then leads from the original
    // component's identity to its counterpart in the copy.
    return static_cast<Component&>(*remap.CopyOf(original.GetIdentity()));
}

}  // namespace nightjar
