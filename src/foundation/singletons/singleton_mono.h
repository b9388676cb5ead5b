#pragma once

#include "engine/scene/object.h"

namespace nightjar::inline Zantric {

/// The base of a manager that lives in a scene and that everyone reaches as `T::Instance()`.
///
/// It registers each time it is enabled, so the one enabled last is the instance, and its own wake step comes too early
/// to rely on that. A class that overrides `OnEnable` calls `SingletonMono::OnEnable()` first.
template <class T>
class SingletonMono : public Component {
public:
    /// None while no living component of this class has been enabled.
    static Ref<T> Instance() { return instance; }

protected:
    void OnEnable() override { instance = static_cast<T*>(this); }

private:
    static inline Ref<T> instance;
};

}  // namespace nightjar::inline Zantric
