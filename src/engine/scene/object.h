#pragma once

#include "engine/content/type.h"
#include "engine/scene/transform.h"

#include <memory>
#include <span>

namespace nightjar {

class Scene;

/// A named place in a scene's hierarchy that carries components. A template is an object outside every scene: it is
/// never active, but its fields and methods work.
class Object final : public Tracked, public ComponentSearch<Object> {
public:
    /// An empty object under `parent`, or at the root of the active scene.
    static Ref<Object> Create(std::string name, Ref<Transform> parent = {});

    Object() = default;
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from its root down to it, joined by slashes.
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }

    Transform& GetTransform() const { return *transform; }
    /// Lets code that takes an object or a component treat both alike.
    const Object& GetObject() const { return *this; }
    Object& GetObject() { return *this; }

    /// Whether it and everything above it are switched on, in a scene.
    bool IsActive() const { return active; }
    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Wakes, enables or disables the components in and under it before it returns.
    void SetActive(bool on);

    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    /// Content's promise that it never moves, which lets it be batched and baked. Children inherit it.
    bool IsStatic() const { return isStatic; }

    bool IsTemplate() const;
    Ref<Scene> GetScene() const;
    /// Keeps this root object, and all under it, through scene loads.
    void SurviveLoads();

    /// On an active object the new component wakes inside this call.
    template <std::derived_from<Component> T>
    Ref<T> Add()
    {
        return static_cast<T*>(&Add(ClassOf<T>()));
    }

    Component& Add(const Class& type);

    /// In content order, the transform first. Do not hold it across a call that may add one.
    std::span<Component* const> Components() const { return components; }

    /// Calls `callback` on each component that has woken, as a fault boundary of its own.
    template <class Callback>
    void Notify(std::string_view during, Callback callback)
    {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (Component& component = *components[i]; component.life.woken) {
                Guarded(&component, during, [&] { callback(component); });
            }
        }
    }

    /// Counts its deactivations, by which a routine knows that it has missed one.
    int Deactivations() const { return deactivations; }

private:
    friend class Transform;
    friend class World;

    std::string name;
    Transform* transform = nullptr;
    std::vector<Component*> components;
    std::vector<std::unique_ptr<Component>> storage;  // also those that were destroyed
    Scene* scene = nullptr;
    int layer = 0;
    int deactivations = 0;
    bool activeSelf = true;
    bool active = false;
    bool isStatic = false;
    bool condemned = false;
    bool dying = false;
};

inline Transform& Component::GetTransform() const
{
    return attachedTo->GetTransform();
}

/// Destroys an object with all under it, or one component, at the frame's end or after a scaled delay. Until then
/// it still answers, but from the frame it is due it gets no more steps. Harmless on none, and a second time.
void Destroy(Ref<Object> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);

/// Where `Instantiate` puts a copy. Whatever is left out stays as it is locally in the original.
struct Placement {
    Ref<Transform> parent;  // none: the root of the active scene
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

Object& InstantiateObject(const Object& original, const Placement& placement);
Component& InstantiateComponent(const Component& original, const Placement& placement);

/// Copies a template or a live object with all under it; given a component, copies its object and returns the
/// component's copy. An active copy wakes inside this call, already in its place.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {})
{
    if constexpr (std::same_as<T, Object>) {
        return InstantiateObject(*original, placement);
    } else {
        return dynamic_cast<T*>(&InstantiateComponent(dynamic_cast<const Component&>(*original), placement));
    }
}

}  // namespace nightjar
