/*
 * Derives a scene's name from its identifier and starts path lookups above its roots.
 */
#include "engine/scene/scene.h"

#include "engine/scene/path_search.h"

namespace nightjar {

std::string_view Scene::Name() const
{
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole identifier is the
    // name.
    return std::string_view(id).substr(id.rfind('/') + 1);
}

Ref<Transform> Scene::Find(std::string_view path) const
{
    return FindByPath(this, nullptr, path);
}

}  // namespace nightjar
