#pragma once

#include "engine/base/fault.h"
#include "engine/base/tracked.h"

#include <concepts>
#include <cstddef>

namespace nightjar {

/// A checked handle: it reads as none once its target is destroyed, and using it then is a fault, not a crash.
///
/// `T` may be an interface, as long as whatever implements it is `Tracked`. It may be incomplete wherever the
/// handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), identity(target ? IdentityOf(*target) : Identity{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(static_cast<T*>(&target))
    {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), identity(other.GetIdentity())
    {}

    /// The target, or null. For passing on at once; never store it.
    T* Get() const { return identity.IsAlive() ? target : nullptr; }

    T* operator->() const
    {
        if (!identity.IsAlive()) {
            ThrowNoneRef(target != nullptr);
        }
        return target;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return identity.IsAlive(); }

    /// The same target as another class or interface, or none when it is not one.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    /// Stays the same after the target is gone, so it can serve as a key.
    Identity GetIdentity() const { return identity; }

    /// Two handles are equal when they have one living target, or when both are none.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return *this ? identity == other.GetIdentity() : !other;
    }

    bool operator==(const T* other) const { return Get() == other; }

    /// An order for maps that is the same in every run.
    bool operator<(const Ref& other) const { return identity < other.identity; }

private:
    static Identity IdentityOf(T& target)
    {
        if constexpr (std::derived_from<T, Tracked>) {
            return target.GetIdentity();
        } else {
            return dynamic_cast<const Tracked&>(target).GetIdentity();
        }
    }

    T* target = nullptr;
    Identity identity;
};

}  // namespace nightjar
