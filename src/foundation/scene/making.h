#pragma once

#include "engine/scene/object.h"

namespace nightjar::inline Zantric::FrameworkExtensions {

template <std::derived_from<Component> T>
Ref<T> AddOrGetComponent(Object& object)
{
    const Ref<T> found = object.Get<T>();
    return found ? found : object.Add<T>();
}

/// Copies an object, or a component with its object, and lets `beforeAwake` prepare the copy before it wakes. The
/// original is switched off for a moment.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const std::type_identity_t<std::function<void(T&)>>& beforeAwake)
{
    if (!original) {
        throw Fault("Failed to instantiate Object none");
    }
    Object& source = original->GetObject();
    const bool wasActive = source.IsActiveSelf();
    source.SetActive(false);
    const Ref<T> copy = nightjar::Instantiate(original);
    source.SetActive(wasActive);

    if (beforeAwake) {
        beforeAwake(*copy);
    }
    copy->GetObject().SetActive(wasActive);
    return copy;
}

}  // namespace nightjar::inline Zantric::FrameworkExtensions
