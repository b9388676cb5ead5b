#pragma once

#include "engine/base/service.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace nightjar {

/// The machinery behind objects and components: it holds their memory, takes them through their lives and runs
/// their steps. The game does not call it.
class World : public Service<World> {
public:
    /// What content says of an object besides its components.
    struct Traits {
        std::string name;
        int layer = 0;
        bool activeSelf = true;
        bool isStatic = false;
    };

    /// Changes whenever any object is added, removed, moved in the hierarchy, or switched on or off.
    static std::uint64_t HierarchyVersion() { return Instance().hierarchyVersion; }

    World();

    Scene& Templates() { return templates; }
    Scene& Survivors() { return survivors; }

    // Building: make objects and attach components, fill their fields, then `FinishBuilding` and `Activate` each root.

    /// Makes an inactive object under `parent`, or at the root of `scene`.
    Object& Make(Traits traits, const Class& transformClass, Transform* parent, Scene& scene);
    Component& Attach(Object& object, const Class& type);
    void FinishBuilding(Object& root);
    /// Brings the objects in and under `roots` in line with their switches, calling the steps that this takes.
    void Activate(std::span<Transform* const> roots);
    void Activate(Object& root);

    Object& Copy(Object& original, const Placement& placement, Remap& remap);
    Component& AddComponent(Object& object, const Class& type);
    /// Wakes, enables or disables one component, as its switches ask.
    void Reconcile(Component& component);

    /// Makes `transform` the last child of `parent`, or the last root of `scene`, keeping its local pose.
    void Relink(Transform& transform, Transform* parent, Scene& scene);
    static List<Transform*>& SiblingsOf(const Transform& transform);
    void NoteHierarchyChange() { ++hierarchyVersion; }

    void DestroyLater(Ref<Tracked> target, float delay);
    void DestroyNow(std::span<Scene* const> scenes);
    /// Frees the memory of the destroyed objects.
    void FreeDestroyed();

    // The frame.

    /// Runs the start steps that are due. Call it before anything that must come after a component's start.
    void RunStarts();
    /// As `RunStarts`, but a component that an earlier start disables still gets its own.
    void RunStartsOfLoad();
    void RunPhysicsSteps();
    void RunFrameSteps();
    void RunAfterFrameSteps();
    void RunDestruction();

private:
    /// The started components that override one repeating step, in content order.
    struct StepList {
        std::vector<Component*> components;
        std::vector<Component*> joining;
    };

    struct Sentence {
        Ref<Tracked> target;
        double due;
    };

    /// Both in content order, `root` included.
    static std::vector<Object*> ObjectsUnder(Object& root);
    static std::vector<Component*> ComponentsUnder(Object& root);

    static void SpreadActivity(Object& object, std::vector<Component*>& affected);
    void Reconcile(const std::vector<Component*>& components);
    void Start(Component& component, bool ready);
    void Run(StepList& list, Component::Step step, std::string_view name);

    static void SpreadDoom(Object& root);
    void DestroyTogether(const std::vector<Tracked*>& targets);
    void DestroyLatecomers(const std::vector<Object*>& dyingObjects);
    static void Bury(Object& object);

    Scene templates{"templates"};
    Scene survivors{"survivors"};
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Ref<Component>> starting;
    StepList physicsSteps;
    StepList frameSteps;
    StepList afterFrameSteps;
    std::vector<Sentence> sentences;
    std::uint64_t births = 0;
    std::uint64_t hierarchyVersion = 0;
};

}  // namespace nightjar
