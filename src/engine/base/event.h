#pragma once

#include "engine/base/ref.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace nightjar {

/// Names one `Add`, for taking a lambda off an event again.
enum class Subscription : std::uint64_t { None };

/// A list of handlers that its holder raises.
///
/// Raising calls the handlers that were there when it began, in the order they were added, so a handler may add,
/// remove or raise as it likes. A handler may be added twice, may leave out all the arguments, and ends with its
/// owner. Copying an event copies no handlers.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) { return *this; }
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    /// Adds a method of `owner`, or a lambda that ends with `owner`.
    template <class Owner, class Callback>
    Subscription Add(Owner* owner, Callback callback)
    {
        const Identity identity = Ref<Owner>(owner).GetIdentity();
        if (!identity.IsAlive()) {
            return Subscription::None;
        }
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return Append({.owner = identity, .method = callback, .call = Adapt(std::bind_front(callback, owner))});
        } else {
            return Append({.owner = identity, .call = Adapt(std::move(callback))});
        }
    }

    /// Adds a function that has no owner, and so stays until it is removed.
    template <class Callback>
    Subscription AddUnowned(Callback callback)
    {
        return Append({.call = Adapt(std::move(callback))});
    }

    /// Takes back the latest `Add` of this method, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method)
    {
        RemoveLatest([identity = Ref<Owner>(owner).GetIdentity(), method](const Handler& handler) {
            const auto* added = std::any_cast<Method>(&handler.method);
            return handler.owner == identity && added && *added == method;
        });
    }

    void Remove(Subscription subscription)
    {
        RemoveLatest([subscription](const Handler& handler) { return handler.subscription == subscription; });
    }

    void RemoveAll(const Tracked* owner)
    {
        std::erase_if(Editable(), [owner](const Handler& handler) { return handler.owner == owner->GetIdentity(); });
    }

    void Clear() { handlers.reset(); }
    bool HasHandlers() const { return handlers && std::ranges::any_of(*handlers, &Handler::IsAlive); }

    void Raise(Args... args) const
    {
        const std::shared_ptr<const Handlers> snapshot = handlers;
        if (!snapshot) {
            return;
        }
        for (const Handler& handler : *snapshot) {
            if (handler.IsAlive()) {
                (*handler.call)(args...);
            }
        }
    }

private:
    using Call = std::function<void(Args...)>;

    struct Handler {
        Identity owner;
        std::any method;
        std::shared_ptr<const Call> call;  // shared, so that a lambda keeps its state across snapshots
        Subscription subscription = Subscription::None;

        bool IsAlive() const { return owner == Identity{} || owner.IsAlive(); }
    };
    using Handlers = std::vector<Handler>;

    template <class Callback>
    static std::shared_ptr<const Call> Adapt(Callback callback)
    {
        if constexpr (std::is_invocable_v<Callback&, Args...>) {
            return std::make_shared<Call>(std::move(callback));
        } else {
            return std::make_shared<Call>([callback = std::move(callback)](Args...) mutable { callback(); });
        }
    }

    /// The list, cleared of ended handlers, and no longer shared with a raise in progress.
    Handlers& Editable()
    {
        if (handlers.use_count() != 1) {
            handlers = handlers ? std::make_shared<Handlers>(*handlers) : std::make_shared<Handlers>();
        }
        std::erase_if(*handlers, std::not_fn(&Handler::IsAlive));
        return *handlers;
    }

    Subscription Append(Handler handler)
    {
        handler.subscription = static_cast<Subscription>(++added);
        return Editable().emplace_back(std::move(handler)).subscription;
    }

    template <class Matches>
    void RemoveLatest(Matches matches)
    {
        Handlers& list = Editable();
        const auto found = std::find_if(list.rbegin(), list.rend(), matches);
        if (found != list.rend()) {
            list.erase(std::next(found).base());
        }
    }

    std::shared_ptr<Handlers> handlers;
    std::uint64_t added = 0;
};

}  // namespace nightjar
