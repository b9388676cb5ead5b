/*
 * Resolves a path by taking one step off its front and recursing on the rest, with backtracking.
 * If a child with the right name leads nowhere, the next sibling of that name is tried.
 */
#include "engine/scene/path_search.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace nightjar {

Transform* FindByPath(const Scene* scene, Transform* start, std::string_view path)
{
    if (path.empty() || (!start && !scene)) {
        return start;
    }
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);

    // Empty steps count as staying, so a//b and a trailing slash work like a/b and a.
    if (step.empty() || step == ".") {
        return FindByPath(scene, start, rest);
    }
    if (step == "..") {
        // Going up from a root gives a null start, which the next call reads as the level above
        // the scene's roots, or as a dead end without a scene.
        return start ? FindByPath(scene, start->Parent().Get(), rest) : nullptr;
    }
    const bool anyDepth = step == "**";
    if (Transform* here = anyDepth ? FindByPath(scene, start, rest) : nullptr) {
        return here;
    }
    for (Transform* child : start ? start->Children() : scene->Roots()) {
        if (anyDepth || child->GetObject().Name() == step) {
            if (Transform* found = FindByPath(scene, child, anyDepth ? path : rest)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace nightjar
