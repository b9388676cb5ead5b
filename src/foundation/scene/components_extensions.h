#pragma once

#include "engine/scene/object.h"

namespace nightjar::ComponentsExtensions {

/// Gives `component` the described fields that their class adds to its base. None unless both are of one class.
Ref<Component> GetCopyOf(Component& component, const Component& other);

/// Adds a component of the same class, and then copies `toAdd` into it.
template <std::derived_from<Component> T>
Ref<T> AddComponent(Object& object, const T& toAdd)
{
    return GetCopyOf(object.Add(toAdd.GetClass()), toAdd).template As<T>();
}

}  // namespace nightjar::ComponentsExtensions
