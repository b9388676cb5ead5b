/*
 * Queues scene loads and unloads and carries them out together in Update. Asked-for unloads go
 * first, then the single load replaces everything, then additive loads are built and woken until
 * none are left. Only after that are the loads announced and the starts run. The front of the
 * loaded list is the active scene, so the list is refilled at once whenever it is cleared.
 */
#include "engine/scene/scenes.h"

#include "engine/content/library.h"
#include "engine/scene/scene_order.h"
#include "engine/scene/world.h"

namespace nightjar {
namespace {

std::string IdOf(std::string_view name)
{
    // A name that is itself a content file is kept; otherwise arena becomes scenes/arena.
    return (Content::GetLibrary().Files().Has(name) ? "" : "scenes/") + std::string(name);
}

// type_identity_t leaves the event alone to fix the argument types, so a Scene& can be passed
// where the event takes a Ref.
template <class... Args>
void Announce(const Event<Args...>& event, std::type_identity_t<Args>... args)
{
    Guarded(nullptr, "announcing a scene change", [&] { event.Raise(args...); });
}

}  // namespace

Scenes::Scenes()
{
    // Active() reads the front of the list, so there must be a scene before the first load.
    loaded.emplace_back(std::make_unique<Scene>("untitled"))->loaded = true;
}

bool Scenes::CanLoad(std::string_view name)
{
    return Content::GetLibrary().KindOf(IdOf(name)) == Library::Kind::Scene;
}

Ref<Scene> Scenes::Load(std::string_view name, LoadMode mode)
{
    if (!CanLoad(name)) {
        throw Fault("no scene is called '" + std::string(name) + "'");
    }
    const std::string id = IdOf(name);
    auto scene = std::make_unique<Scene>(id, SceneOrder::Ids().IndexOf(id));

    Scenes& self = Instance();
    if (mode == LoadMode::Additive) {
        return self.nextAdditive.emplace_back(std::move(scene)).get();
    }
    // A single load replaces everything, so additive loads queued before it are dropped. While a
    // load is under way they are kept, because they belong to that load.
    if (!self.loading) {
        self.nextAdditive.clear();
    }
    // Overwriting the pointer frees a scene asked for earlier and not yet built, so the later
    // request wins.
    self.nextSingle = std::move(scene);
    return self.nextSingle.get();
}

Ref<Scene> Scenes::Load(int buildIndex, LoadMode mode)
{
    return Load(SceneOrder::Ids()[buildIndex], mode);
}

bool Scenes::Unload(Ref<Scene> scene, std::function<void()> done)
{
    // Refuses null, a scene still waiting for its load, the active scene and the survivors' scene.
    const bool additive = scene && scene->loaded && scene != Active() && scene != &World::Instance().Survivors();
    if (additive) {
        Instance().unloading.push_back({scene, std::move(done)});
    }
    return additive;
}

Ref<Scene> Scenes::Active()
{
    return Instance().loaded.front().get();
}

List<Ref<Scene>> Scenes::All()
{
    List<Ref<Scene>> all;
    for (const auto& scene : Instance().loaded) {
        all.emplace_back(scene.get());
    }
    all.emplace_back(World::Instance().Survivors());
    return all;
}

void Scenes::Search(ComponentSink& sink, const List<Ref<Scene>>& scenes, Inactive inactive)
{
    for (const Ref<Scene>& scene : scenes) {
        for (const Transform* root : scene->Roots()) {
            const Object& object = root->GetObject();
            // SearchDown does not test the object it starts at, so an inactive root must be
            // skipped here.
            if ((inactive == Inactive::Include || object.IsActiveSelf()) && sink.SearchDown(object, inactive)) {
                return;
            }
        }
    }
}

Ref<Object> Scenes::FindObject(std::string_view path, Inactive inactive)
{
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // The slash in front of both sides makes the match begin at a whole name: arm/hand does not
    // match forearm/hand. Comparing the last name first avoids building a path for most objects.
    const std::string ending = '/' + std::string(path);
    for (const Ref<Transform>& transform : FindAll<Transform>(inactive)) {
        if (Object& object = transform->GetObject(); object.Name() == name && ('/' + object.Path()).ends_with(ending)) {
            return object;
        }
    }
    return nullptr;
}

bool Scenes::Update()
{
    if (!nextSingle && nextAdditive.empty() && unloading.empty()) {
        return false;
    }
    loading = true;
    UnloadAsked();

    std::vector<std::pair<Ref<Scene>, LoadMode>> arrived;
    // Moving it out empties the request, so a single load asked for by a waking component waits
    // for the next update.
    if (std::unique_ptr<Scene> next = std::move(nextSingle)) {
        const Ref<Scene> previous = Active();
        // Works through the loaded list, so it must come before the clear. After the clear, Build
        // puts the new scene at the front, which makes it the active one.
        UnloadAll();
        loaded.clear();
        Scene& scene = Build(std::move(next));
        Announce(eventActiveChanged, previous, scene);
        Wake(scene);
        arrived.emplace_back(scene, LoadMode::Single);
    }
    // A waking component may ask for more additive scenes. The exchange lets them land in a fresh
    // vector instead of the one being iterated, and the outer loop picks them up in this same
    // load.
    while (!nextAdditive.empty()) {
        for (auto& next : std::exchange(nextAdditive, {})) {
            Scene& scene = Build(std::move(next));
            Wake(scene);
            arrived.emplace_back(scene, LoadMode::Additive);
        }
    }
    // Cleared before the announcements, so a load that a handler asks for belongs to the next
    // update.
    loading = false;

    for (const auto& [scene, mode] : arrived) {
        Announce(eventLoaded, scene, mode);
    }
    World::Instance().RunStartsOfLoad();
    return true;
}

void Scenes::Shutdown()
{
    UnloadAll();
    World& world = World::Instance();
    world.DestroyNow(std::array{&world.Survivors()});
    // Frees what destroying the survivors left behind, and destroys objects made in the loaded
    // scenes meanwhile.
    UnloadAll();
}

void Scenes::UnloadAsked()
{
    // Taken out first, because a done callback may ask for another unload; that one waits for the
    // next update.
    for (const auto& [scene, done] : std::exchange(unloading, {})) {
        // Null if the scene has gone already, as when it was asked to unload twice. Its callback
        // still runs.
        if (Scene* leaving = scene.Get()) {
            World::Instance().DestroyNow({&leaving, 1});
            std::erase_if(loaded, [&](const auto& other) { return other.get() == leaving; });
        }
        if (done) {
            Guarded(nullptr, "the end of an unload", done);
        }
    }
}

void Scenes::UnloadAll()
{
    std::vector<Scene*> leaving;
    leaving.reserve(loaded.size());
    for (const auto& scene : loaded) {
        leaving.push_back(scene.get());
    }
    World& world = World::Instance();
    world.DestroyNow(leaving);
    // Handlers run between destroying and freeing, while the memory of the old objects is still
    // there, so they can let go of pointers before these dangle.
    Announce(eventUnloaded);
    world.FreeDestroyed();
    Content::GetLibrary().DropLevelAssets();
}

Scene& Scenes::Build(std::unique_ptr<Scene> scene)
{
    Scene& built = *loaded.emplace_back(std::move(scene));
    // The front is the active scene, which for a single load is the scene being built.
    Content::GetLibrary().BuildScene(built, loaded.front().get());
    // Broken content is reported, never played.
    built.loaded = !Content::Errors().Any();
    return built;
}

void Scenes::Wake(const Scene& scene)
{
    World::Instance().Activate(scene.Roots());
}

}  // namespace nightjar
