#pragma once

#include "engine/content/content_files.h"
#include "engine/math/rotation.h"

namespace nightjar {

/// An object as content describes it, with every `extends`, `use` and override worked in. A scene's blueprint is a
/// nameless one whose children are the roots.
struct Blueprint {
    struct Part {
        std::string key;  // the class, and the label if there is one
        const Class* type = nullptr;
        std::shared_ptr<const Node> fields;  // shared by all that use the template unchanged
    };

    std::string name;
    bool active = true;
    std::optional<int> layer;
    std::optional<bool> isStatic;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

/// Composes the blueprints of templates and scenes, each once.
class Blueprints {
public:
    Blueprints(ContentFiles& files, ContentErrors& errors) : files(files), errors(errors) {}

    /// Null if the file is broken. `askedAt` gets the blame for a file that contains itself.
    const Blueprint* Of(std::string_view id, SourceLine askedAt);
    /// Lets go of a blueprint that nothing points into any more, and of its file; both are made again when asked for.
    void Forget(std::string_view id);

private:
    void Apply(Blueprint& blueprint, const Node& description, int depth);
    void ApplyBase(Blueprint& blueprint, const Node& id);
    void ApplyTrait(Blueprint& blueprint, const Node& entry, int depth);
    void ApplyComponent(Blueprint& blueprint, const Node& entry, int depth);
    void ApplyChild(Blueprint& blueprint, const Node& entry, int depth);
    void Reorder(Blueprint& parent, std::string_view name, const Node& before);
    bool ExpectMap(const Node& node);

    ContentFiles& files;
    ContentErrors& errors;
    std::map<std::string, std::optional<Blueprint>, std::less<>> composed;  // empty while under way
};

}  // namespace nightjar
