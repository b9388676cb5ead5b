/*
 * Goes through the identifiers of the content and loads or builds what they name, so that the
 * errors gather in the library. Scenes are really built and then destroyed again, other files are
 * loaded, and a file of several assets is taken entry by entry through recursion. Definitions
 * marked abstract are passed over.
 */
#include "engine/content/content_check.h"

#include "engine/content/library.h"
#include "engine/scene/world.h"

namespace nightjar {
namespace {

// Without the mark a definition is not abstract. A mark that is no boolean is reported and leaves
// the result false, so the file is still checked.
bool IsAbstract(Library& library, const Node& definition)
{
    bool isAbstract = false;
    if (const Node* mark = definition.Find("abstract")) {
        Reader reader(library.Errors(), mark->key);
        ReadValue(reader, *mark, isAbstract);
    }
    return isAbstract;
}

/// Builds the scenes in order, the first being the level of the others, and destroys them again.
void TryScenes(Library& library, const std::vector<std::string>& ids)
{
    // Owns the scenes until the function returns, which is after the world has destroyed and freed
    // them; `scenes` merely points at them.
    std::vector<std::unique_ptr<Scene>> owned;
    std::vector<Scene*> scenes;
    for (const std::string& id : ids) {
        // Added before it is built, so that `front()` exists on the first pass, where a scene is
        // its own level.
        scenes.push_back(owned.emplace_back(std::make_unique<Scene>(id)).get());
        library.BuildScene(*scenes.back(), scenes.front());
    }
    World::Instance().DestroyNow(scenes);
    World::Instance().FreeDestroyed();
}

// A scene with `beside` is built once next to each level in that folder that is not abstract. With
// levels `a` and `b`, of which `b` is abstract, that is one build, `a` first. If the folder yields
// none, the scene is built alone.
void CheckScene(Library& library, const std::string& id, const Node& definition)
{
    bool tried = false;
    if (const Node* beside = definition.Find("beside")) {
        if (!beside->IsScalar() || beside->text.empty()) {
            // Else it would stand for every file of the content.
            library.Errors().Add(beside->where, "beside names the folder of the levels, not " + beside->Spelling());
            return;
        }
        for (const std::string& level : library.Files().IdsIn(beside->text)) {
            // The kind is tested first, since the definition is dereferenced right after.
            if (library.KindOf(level) == Library::Kind::Scene && !IsAbstract(library, *library.Definition(level))) {
                TryScenes(library, {level, id});
                tried = true;
            }
        }
    }
    if (!tried) {
        TryScenes(library, {id});
    }
}

}  // namespace

void CheckContentFile(Library& library, const std::string& id)
{
    const Node* definition = library.Definition(id);
    if (!definition || IsAbstract(library, *definition)) {
        return;
    }
    const Library::Kind kind = library.KindOf(id);
    if (kind == Library::Kind::Scene) {
        CheckScene(library, id, *definition);
    } else if (!definition->Find("assets")) {
        library.Load(id, definition->where);
    } else {
        for (const Node& entry : definition->items) {
            if (entry.key != "assets" || !entry.IsMap()) {
                library.Errors().Add(entry.where, "a file of several assets holds only the map 'assets'");
                continue;
            }
            for (const Node& asset : entry.items) {
                // The entry `stone` of the file `rocks` is checked as `rocks/stone`, through the
                // same steps as a file.
                CheckContentFile(library, id + '/' + asset.key);
            }
        }
    }
}

void CheckContent(Library& library)
{
    // The empty folder stands for all of the content.
    for (const std::string& id : library.Files().IdsIn("")) {
        CheckContentFile(library, id);
    }
}

}  // namespace nightjar
