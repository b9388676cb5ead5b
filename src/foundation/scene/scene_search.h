#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace nightjar::inline Zantric {

/// Every `T` of one scene, active or not. It also works on a scene that is only being checked, and so in rules.
template <class T>
List<Ref<T>> FindAllIn(const Scene& scene)
{
    AllOf<T> sink;
    for (const Transform* root : scene.Roots()) {
        sink.SearchDown(root->GetObject(), Inactive::Include);
    }
    return std::move(sink.found);
}

}  // namespace nightjar::inline Zantric
