/*
 * Finds the definition behind an identifier, judges by its keys what it describes, and builds
 * that: an asset from its merged fields, a template or scene from a blueprint's objects. Instances
 * are made first and their fields read afterwards, and that reading can come back here for further
 * content. A shared nesting count ties such loads together, and the hooks and checks they queue
 * run when it returns to zero.
 */
#include "engine/content/library.h"

#include "engine/scene/world.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

constexpr int kLongestChain = 64;  // of `extends`; a longer one is a cycle

std::string_view LastPart(std::string_view id)
{
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole identifier
    // is kept. "fx/sparks/blue" gives "blue".
    return id.substr(id.rfind('/') + 1);
}

}  // namespace

Library::Library(const std::vector<std::filesystem::path>& folders) : files(folders, errors), blueprints(files, errors)
{}

bool Library::Has(std::string_view id)
{
    return loaded.contains(id) || files.Has(id) || Definition(id);
}

// An identifier that is no file is sought inside one: "fx/sparks/blue" is the entry "blue" under
// "assets" in the file "fx/sparks".
const Node* Library::Definition(std::string_view id)
{
    if (files.Has(id)) {
        return files.Document(id);
    }
    const Node* document = files.Document(id.substr(0, id.rfind('/')));
    const Node* group = document ? document->Find("assets") : nullptr;
    return group ? group->Find(LastPart(id)) : nullptr;
}

// Follows `extends` from definition to definition until one has a key that settles the kind. What
// is not a file of its own can only be an entry under "assets", and so counts as an asset without
// a look at its keys. A chain that settles nothing is a template.
Library::Kind Library::KindOf(std::string_view id)
{
    for (int link = 0; link < kLongestChain; ++link) {
        const Node* definition = Definition(id);
        if (!definition) {
            return link == 0 || files.Has(id) ? Kind::Broken : Kind::Template;
        }
        if (definition->Find("class") || !files.Has(id)) {
            return Kind::Asset;
        }
        if (definition->Find("assets")) {
            return Kind::AssetGroup;
        }
        if (definition->Find("objects")) {
            return Kind::Scene;
        }
        const Node* base = definition->Find("extends");
        if (!base) {
            break;
        }
        id = base->text;
    }
    return Kind::Template;
}

Tracked* Library::Load(std::string_view id, SourceLine askedAt)
{
    // This also finds an asset or template whose fields are still being read, which is what ends a
    // cycle of references.
    if (const auto found = loaded.find(id); found != loaded.end()) {
        return found->second;
    }
    const Kind kind = KindOf(id);
    if (kind == Kind::Asset) {
        return LoadAsset(id);
    }
    if (kind == Kind::Template) {
        return LoadTemplate(id, askedAt);
    }
    if (kind != Kind::Broken) {
        errors.Add(askedAt, fmt::format("'{}' is {}, not an asset or a template", id,
                                        kind == Kind::Scene ? "a scene" : "a file of several assets"));
    }
    return nullptr;
}

// With a selector, `found` itself is passed over even if its type would do, and a component must
// match in both type and key. Without one, the first acceptable component in the object's order
// wins.
Tracked* Library::Select(Tracked& found, std::string_view selector, const Wanted& wanted)
{
    if (selector.empty() && wanted.accepts(found)) {
        return &found;
    }
    if (const auto* object = dynamic_cast<Object*>(&found)) {
        for (Component* component : object->Components()) {
            if (wanted.accepts(*component) && (selector.empty() || component->contentKey == selector)) {
                return component;
            }
        }
    }
    return nullptr;
}

void Library::Keep(std::unique_ptr<Asset> asset, KeptFor span)
{
    (span == KeptFor::Level ? levelAssets : assets).push_back(std::move(asset));
}

// Works down to the deepest base and lays each extending definition over the result on the way
// back. `chain` holds the identifiers met so far, so meeting one again is a cycle. Nothing is
// returned once an error has been reported.
std::optional<Node> Library::WithBases(const Node& definition, std::vector<std::string> chain)
{
    if (!definition.IsMap()) {
        Reader(errors, definition.key).Mismatch(definition, "an asset's class and fields");
        return std::nullopt;
    }
    const Node* base = definition.Find("extends");
    if (!base) {
        return definition;
    }
    if (std::ranges::find(chain, base->text) != chain.end()) {
        errors.Add(base->where, fmt::format("{} extends itself", base->Spelling()));
        return std::nullopt;
    }
    // Besides rejecting templates and scenes, this guarantees that `Definition` is not null where
    // it is dereferenced below.
    if (KindOf(base->text) != Kind::Asset) {
        errors.Add(base->where, fmt::format("no asset is called {}", base->Spelling()));
        return std::nullopt;
    }
    chain.push_back(base->text);
    std::optional<Node> merged = WithBases(*Definition(base->text), std::move(chain));
    if (merged) {
        // A base's name is not inherited. An asset with an identifier that gives no name of its
        // own is named after that identifier instead.
        merged->Erase("name");
        // Not `Merge`, which would throw the base's entries away, because `definition` has an
        // `extends` of its own.
        merged->MergeEntries(definition);
    }
    return merged;
}

Asset* Library::MakeAsset(const Node& fields, const Class* defaultClass)
{
    Reader reader(errors, "");
    const Node* className = fields.Find("class");
    const Class* type = className ? reader.ReadClass(*className) : defaultClass;
    if (!type || !type->isAsset || !type->create) {
        // When a given class name yields no type, `ReadClass` has already reported it, so nothing
        // is added here.
        if (type || !className) {
            reader.Error(className ? *className : fields, "expected the 'class' of an asset, or a reference");
        }
        return nullptr;
    }
    // The library owns the asset from here on, so the pointer stays good even if its fields turn
    // out to be wrong.
    Asset& asset = *assets.emplace_back(static_cast<Asset*>(type->Create().release()));
    if (const Node* name = fields.Find("name"); name && !type->FindField("name")) {
        ReadValue(reader, *name, asset.name);
    }
    return &asset;
}

void Library::ReadAsset(Asset& asset, const Node& fields)
{
    // The keys that are not fields, of which `MakeAsset` has read the name.
    static constexpr std::string_view kNotFields[] = {"class", "extends", "abstract", "name"};
    const Class& type = asset.GetClass();
    // If the class describes a `name` field, the span stops before "name", and the key is read
    // like other fields.
    const std::span<const std::string_view> leftOut(kNotFields, type.FindField("name") ? 3 : 4);
    Nested([&] {
        const int errorsBefore = errors.TimesAdded();
        Reader(errors, type.name).ReadFields(fields, asset, leftOut);
        // The count is shared with the loads that these fields set off, so an error in one of
        // those also keeps this asset from `OnLoad` and its rules. The hook is queued after the
        // fields are read, which puts the hooks of newly loaded assets ahead of this one, except
        // where references form a cycle.
        if (errors.TimesAdded() == errorsBefore) {
            hooks.emplace_back([&asset] { Guarded(&asset, "OnLoad", [&] { asset.OnLoad(); }); });
            CheckLater(asset, fields.where);
        }
    });
}

Asset* Library::LoadAsset(std::string_view id)
{
    // An asset that extends no other is read from its own definition, with no copy of it.
    const Node& definition = *Definition(id);
    std::optional<Node> merged;
    // What is not a map goes to `WithBases` too, which reports it and gives nothing back.
    if (!definition.IsMap() || definition.Find("extends")) {
        merged = WithBases(definition, {std::string(id)});
    }
    const Node* fields = merged ? &*merged : definition.IsMap() && !definition.Find("extends") ? &definition : nullptr;
    Asset* asset = fields ? MakeAsset(*fields, nullptr) : nullptr;
    if (asset) {
        asset->id = id;
        if (asset->name.empty()) {
            asset->name = LastPart(id);
        }
        // This must come before `ReadAsset`, or a field that leads back to this identifier would
        // load it again without end. An asset with faulty fields stays registered, so asking for
        // it again does not read it again.
        loaded.emplace(id, asset);
        ReadAsset(*asset, *fields);
    }
    return asset;
}

Asset* Library::LoadInPlace(const Node& definition, const Class* defaultClass)
{
    // The line narrows the search, but one line can hold several definitions, so the content is
    // compared as well. The default class counts too, since the same text without a `class` makes
    // a different asset where another type is wanted.
    const std::pair line(definition.where.file, definition.where.line);
    for (auto [at, end] = inPlace.equal_range(line); at != end; ++at) {
        if (at->second.definition == definition && at->second.defaultClass == defaultClass) {
            return at->second.asset;
        }
    }
    std::optional<Node> merged;
    if (!definition.IsMap() || definition.Find("extends")) {
        // The chain starts empty, because an asset written in place has no identifier by which a
        // base could extend it.
        merged = WithBases(definition, {});
    }
    const Node* fields = merged ? &*merged : definition.IsMap() && !definition.Find("extends") ? &definition : nullptr;
    Asset* asset = fields ? MakeAsset(*fields, defaultClass) : nullptr;
    if (asset) {
        inPlace.emplace(line, InPlace{definition, defaultClass, asset});
        ReadAsset(*asset, *fields);
    }
    return asset;
}

Object* Library::LoadTemplate(std::string_view id, SourceLine askedAt)
{
    const Blueprint* blueprint = blueprints.Of(id, askedAt);
    if (!blueprint) {
        return nullptr;
    }
    std::vector<Unread> unread;
    Object& root = MakeObjects(*blueprint, nullptr, World::Instance().Templates(), unread);
    root.SetName(std::string(LastPart(id)));
    // Registered between making and reading, so that a component inside the template can refer to
    // the template itself.
    loaded.emplace(id, &root);
    ReadComponents(unread, {&root});
    return &root;
}

void Library::BuildScene(Scene& scene, const Scene* levelScene)
{
    const Blueprint* blueprint = blueprints.Of(scene.Id(), {});
    if (!blueprint) {
        return;
    }
    std::vector<Unread> unread;
    std::vector<Object*> roots;
    roots.reserve(blueprint->children.size());
    // The objects under every root exist before any component is read, so a path can lead from one
    // root to another.
    for (const Blueprint& root : blueprint->children) {
        roots.push_back(&MakeObjects(root, nullptr, scene, unread));
    }
    // Set just for the reading, which is when "$level/" paths are followed.
    level = levelScene;
    ReadComponents(unread, std::move(roots));
    level = nullptr;
    // This comes last because `unread` points at fields that belong to blueprints, and forgetting
    // a scene lets go of its files.
    KeepRecent(scene.Id());
}

void Library::KeepRecent(std::string_view sceneId)
{
    // A level and the scenes that come with it are built again at each reload, and quickly from what is kept; the
    // files of those played a while ago are let go, so that a long run does not hold every level that it has seen.
    constexpr std::size_t kKeptScenes = 4;
    // Removing the scene first moves a replayed one to the front instead of listing it twice. With
    // d, c, b, a kept, playing a gives a, d, c, b, and playing e after that forgets b.
    std::erase(recentScenes, sceneId);
    recentScenes.emplace_front(sceneId);
    while (recentScenes.size() > kKeptScenes) {
        blueprints.Forget(recentScenes.back());
        recentScenes.pop_back();
    }
}

// Makes an object, its components and then its children, parents first. Fields are merely noted in
// `unread`, since a path in them may lead to an object that is not made yet.
Object& Library::MakeObjects(const Blueprint& blueprint, Transform* parent, Scene& scene, std::vector<Unread>& unread)
{
    // The object is made together with its transform, so the class has to be known beforehand.
    // Each step moves to a part's type only if it derives from the one chosen so far.
    const Class* transformClass = &ClassOf<Transform>();
    for (const Blueprint::Part& part : blueprint.components) {
        transformClass = part.type->IsA(*transformClass) ? part.type : transformClass;
    }

    World& world = World::Instance();
    // A blueprint that is silent on layer or staticness takes them from the parent object; a root
    // falls back to layer 0 and not static.
    const Object* above = parent ? &parent->GetObject() : nullptr;
    Object& object = world.Make({.name = blueprint.name,
                                 .layer = blueprint.layer.value_or(above ? above->Layer() : 0),
                                 .activeSelf = blueprint.active,
                                 .isStatic = blueprint.isStatic.value_or(above && above->IsStatic())},
                                *transformClass, parent, scene);
    Transform& transform = object.GetTransform();
    transform.localPosition = blueprint.position.value_or(Vec3());
    transform.localRotation = blueprint.rotation.value_or(Quat());
    transform.localScale = blueprint.scale.value_or(Vec3(1));

    for (const Blueprint::Part& part : blueprint.components) {
        // A transform part attaches nothing new. Its fields go to the transform that the object
        // already has.
        Component& component = part.type->IsA(ClassOf<Transform>()) ? transform : world.Attach(object, *part.type);
        component.contentKey = part.key;
        unread.push_back({&component, part.fields.get()});
    }
    for (const Blueprint& child : blueprint.children) {
        MakeObjects(child, &transform, scene, unread);
    }
    return object;
}

void Library::ReadComponents(const std::vector<Unread>& unread, std::vector<Object*> roots)
{
    Nested([&] {
        for (const auto& [component, fields] : unread) {
            const int errorsBefore = errors.TimesAdded();
            Reader(errors, std::string(component->contentKey), &component->GetObject()).ReadFields(*fields, *component);
            if (errors.TimesAdded() == errorsBefore) {
                CheckLater(*component, fields->where);
            }
        }
        // Queued after the reading, so assets loaded by these components get their `OnLoad` before
        // the objects are finished.
        hooks.emplace_back([roots = std::move(roots)] {
            for (Object* root : roots) {
                World::Instance().FinishBuilding(*root);
            }
        });
    });
}

void Library::CheckLater(Described& instance, SourceLine where)
{
    if (const Class& type = instance.GetClass(); !type.rules.empty()) {
        // The instance is captured by reference and must still exist when the outermost load ends.
        checks.emplace_back(
            [this, &instance, &type, where] { Reader(errors, type.name).Check(where, type, AddressOf(instance)); });
    }
}

void Library::Nested(const std::function<void()>& read)
{
    ++nesting;
    Guarded(nullptr, "reading content", read);
    // If a scene loads an asset that loads another, the count reaches 3. The two inner calls
    // return here, and the scene's call runs the whole queue.
    if (--nesting > 0) {
        return;
    }
    // Taken out first, because a hook may start a load of its own.
    std::vector<std::function<void()>> putOff = std::exchange(hooks, {});
    // Checks go behind the hooks, so rules see what `OnLoad` has done. The count is already 0, so
    // a load begun by a hook is an outermost one and runs its own queue before the next step here.
    std::ranges::move(std::exchange(checks, {}), std::back_inserter(putOff));
    for (const auto& step : putOff) {
        step();
    }
}

}  // namespace nightjar
