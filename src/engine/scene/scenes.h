#pragma once

#include "engine/base/service.h"
#include "engine/scene/scene.h"

namespace nightjar {

enum class LoadMode {
    Single,    ///< in place of every loaded scene; it becomes the active one
    Additive,  ///< beside them
};

/// Which scenes are loaded, and the searches across them.
///
/// A load may be asked for from anywhere and happens at the start of the next frame. One exception makes a level and
/// its core scene a unit: a scene asked for additively while a load is under way joins that load, before any start.
class Scenes : public Service<Scenes> {
public:
    /// By identifier, or by name for a scene in content/scenes. Of two single loads in a frame the later wins.
    static Ref<Scene> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static Ref<Scene> Load(int buildIndex, LoadMode mode = LoadMode::Single);
    static bool CanLoad(std::string_view name);
    /// Unloads an additive scene at the start of the next frame. Returns false, and never calls `done`, for any other.
    static bool Unload(Ref<Scene> scene, std::function<void()> done = {});

    /// Before the first load, an empty scene.
    static Ref<Scene> Active();
    /// In load order, and last the one that holds the objects that survive loads.
    static List<Ref<Scene>> All();

    /// The previous scene, which reads as none by now, and the new one, built but not yet awake.
    static Event<Ref<Scene>, Ref<Scene>>& EventActiveChanged() { return Instance().eventActiveChanged; }
    /// After all the wakes of a load and before its starts.
    static Event<Ref<Scene>, LoadMode>& EventLoaded() { return Instance().eventLoaded; }
    /// A single load has destroyed the old objects and is about to free them: drop whatever may point at them.
    static Event<>& EventUnloaded() { return Instance().eventUnloaded; }

    /// The first `T`, which may be an interface, in all scenes.
    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip)
    {
        FirstOf<T> sink;
        Search(sink, All(), inactive);
        return sink.found;
    }

    template <class T>
    static List<Ref<T>> FindAll(Inactive inactive = Inactive::Skip)
    {
        AllOf<T> sink;
        Search(sink, All(), inactive);
        return std::move(sink.found);
    }

    template <class T>
    static List<Ref<T>> FindAllInActive(Inactive inactive = Inactive::Skip)
    {
        AllOf<T> sink;
        Search(sink, {Active()}, inactive);
        return std::move(sink.found);
    }

    /// The first object in any scene whose path ends with `path`, which may be just its name.
    static Ref<Object> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);

    Scenes();

    /// Carries out the loads and unloads that were asked for. Returns whether there were any.
    bool Update();
    /// Destroys every object, also those that survive loads.
    void Shutdown();

private:
    struct Unloading {
        Ref<Scene> scene;
        std::function<void()> done;
    };

    static void Search(ComponentSink& sink, const List<Ref<Scene>>& scenes, Inactive inactive);

    void UnloadAsked();
    void UnloadAll();
    Scene& Build(std::unique_ptr<Scene> scene);
    static void Wake(const Scene& scene);

    std::vector<std::unique_ptr<Scene>> loaded;  // the active one first
    std::unique_ptr<Scene> nextSingle;
    std::vector<std::unique_ptr<Scene>> nextAdditive;
    std::vector<Unloading> unloading;
    bool loading = false;
    Event<Ref<Scene>, Ref<Scene>> eventActiveChanged;
    Event<Ref<Scene>, LoadMode> eventLoaded;
    Event<> eventUnloaded;
};

}  // namespace nightjar
