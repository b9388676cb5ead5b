#pragma once

#include "engine/base/service.h"
#include "engine/content/asset.h"
#include "engine/content/reader.h"

#include <filesystem>
#include <optional>

namespace nightjar {

class Library;

/// How long `Content` keeps an asset that was made at run time.
enum class KeptFor { Level, Program };

/// Everything authored, by identifier: a file's path under a content folder, without ".yaml".
///
/// Assets and templates are loaded when first asked for. docs/content.md describes the files.
class Content : public Service<Content> {
public:
    /// Rewrites a file's top-level map before it is read, into what the engine understands.
    using Expander = std::function<void(Node& document, ContentErrors& errors)>;

    explicit Content(const std::vector<std::filesystem::path>& folders);
    ~Content();

    /// An asset, a template's root `Object`, or a component on that root. A fault if there is no such thing.
    template <class T>
    static Ref<T> Load(std::string_view id)
    {
        return dynamic_cast<T*>(&LoadAs(id, Wanted::Of<T>()));
    }

    static bool Has(std::string_view id);
    /// The identifiers of the files under a folder, in alphabetical order.
    static List<std::string> IdsIn(std::string_view folder);
    /// A file that is not YAML, by its path with its ending.
    static std::optional<std::string> ReadText(std::string_view path);

    /// Reads the fields of an asset's file into `asset`, with those of a file from outside the content laid over them.
    /// An empty `overrides` names no file.
    static void ReadOverridden(std::string_view id, const std::filesystem::path& overrides, Asset& asset);

    template <std::derived_from<Asset> T>
    static Ref<T> Adopt(std::unique_ptr<T> asset, KeptFor span)
    {
        const Ref<T> adopted = asset.get();
        Keep(std::move(asset), span);
        return adopted;
    }

    template <std::derived_from<Asset> T>
    static Ref<T> Clone(const T& original, std::string name, KeptFor span = KeptFor::Program)
    {
        return Adopt(original.Copy(std::move(name)), span).template As<T>();
    }

    /// Files that have this top-level key pass through `expander`.
    static void AddExpander(std::string key, Expander expander);
    /// Adds a file that is not on disk, or stands in for one that is. `path` has its ending.
    static void AddFile(std::string path, std::string text);

    /// Loads every asset and template and builds every scene without waking it, to fill `Errors`.
    static void CheckEverything();
    static ContentErrors& Errors();

    /// For the engine's own use.
    static Library& GetLibrary();

private:
    static Tracked& LoadAs(std::string_view id, const Wanted& wanted);
    static void Keep(std::unique_ptr<Asset> asset, KeptFor span);

    std::unique_ptr<Library> library;
};

}  // namespace nightjar
