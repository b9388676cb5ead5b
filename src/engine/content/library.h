#pragma once

#include "engine/content/blueprint.h"

#include <deque>

namespace nightjar {

class Component;
class Scene;
class Transform;

/// Turns content files into assets, templates and scenes, and keeps the assets. `Content` is its public face.
///
/// Whatever is loaded is known by its identifier before its fields are read, which is why references may form cycles.
/// Load hooks and authoring rules wait until the outermost load has read everything.
class Library {
public:
    enum class Kind { Broken, Asset, AssetGroup, Template, Scene };

    explicit Library(const std::vector<std::filesystem::path>& folders);

    ContentFiles& Files() { return files; }
    ContentErrors& Errors() { return errors; }

    bool Has(std::string_view id);
    Kind KindOf(std::string_view id);
    /// A file's top-level map, or an entry of a file of several assets.
    const Node* Definition(std::string_view id);

    /// An asset or a template's root. Null after an error, which is laid at `askedAt` if it has no better place.
    Tracked* Load(std::string_view id, SourceLine askedAt);
    /// An asset written where it is used. The same text gives the same asset, however often its scene is built.
    Asset* LoadInPlace(const Node& definition, const Class* defaultClass);
    /// `found` if it is what is wanted, or else its first such component. `selector` is a class, or class and label.
    static Tracked* Select(Tracked& found, std::string_view selector, const Wanted& wanted);

    /// Builds the objects of a scene without waking them. `level` is where its "$level/" paths lead.
    void BuildScene(Scene& scene, const Scene* level);
    const Scene* Level() const { return level; }

    void Keep(std::unique_ptr<Asset> asset, KeptFor span);
    void DropLevelAssets() { levelAssets.clear(); }

private:
    struct Unread {
        Component* component;
        const Node* fields;
    };

    struct InPlace {
        Node definition;
        const Class* defaultClass;
        Asset* asset;
    };

    std::optional<Node> WithBases(const Node& definition, std::vector<std::string> chain);
    Asset* MakeAsset(const Node& fields, const Class* defaultClass);
    void ReadAsset(Asset& asset, const Node& fields);
    Asset* LoadAsset(std::string_view id);
    Object* LoadTemplate(std::string_view id, SourceLine askedAt);
    Object& MakeObjects(const Blueprint& blueprint, Transform* parent, Scene& scene, std::vector<Unread>& unread);
    void ReadComponents(const std::vector<Unread>& unread, std::vector<Object*> roots);
    void CheckLater(Described& instance, SourceLine where);
    void KeepRecent(std::string_view sceneId);
    /// Runs `read`, and after the outermost call what was put off.
    void Nested(const std::function<void()>& read);

    ContentErrors errors;
    ContentFiles files;
    Blueprints blueprints;
    std::map<std::string, Tracked*, std::less<>> loaded;
    std::multimap<std::pair<std::string_view, int>, InPlace> inPlace;  // by file and line
    std::vector<std::unique_ptr<Asset>> assets;
    std::vector<std::unique_ptr<Asset>> levelAssets;
    const Scene* level = nullptr;
    int nesting = 0;
    std::vector<std::function<void()>> hooks;
    std::vector<std::function<void()>> checks;
    std::deque<std::string> recentScenes;  // the latest first
};

}  // namespace nightjar
