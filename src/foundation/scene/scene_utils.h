#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace nightjar::SceneUtils {

/// Every component of the active scene that is a `T`, in content order.
template <class T>
List<Ref<T>> FindInterfacesOfType(bool includeInactive = false)
{
    return Scenes::FindAllInActive<T>(includeInactive ? Inactive::Include : Inactive::Skip);
}

}  // namespace nightjar::SceneUtils
