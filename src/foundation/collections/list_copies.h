#pragma once

#include "engine/base/list.h"

#include <functional>
#include <type_traits>

namespace nightjar::inline Zantric::FrameworkExtensions {

// Lists grown and shrunk by copying, for a holder whose list may be in the middle of a walk. Otherwise change the
// `List` itself.

template <class T>
[[nodiscard]] List<T> Increase(List<T> items, int increment)
{
    items.resize(std::max(items.Count() + increment, 0));
    return items;
}

template <class T>
[[nodiscard]] List<T> Add(List<T> items, std::type_identity_t<T> item)
{
    items.push_back(std::move(item));
    return items;
}

/// Inserts after the item at `index`. If there is no such item, a default value is appended instead.
template <class T>
[[nodiscard]] List<T> AddAt(List<T> items, std::type_identity_t<T> item, int index)
{
    if (items.HasIndex(index)) {
        items.insert(items.begin() + index + 1, std::move(item));
    } else {
        items.emplace_back();
    }
    return items;
}

/// Fills the first place that holds none, in the list itself, which grows by `increase` places when it is full.
template <class T>
List<T>& AddOrPopulate(List<T>& items, std::type_identity_t<T> item, int increase = 10)
{
    const auto vacant = std::ranges::find_if(items, std::logical_not()) - items.begin();
    if (vacant == items.Count()) {
        items = Increase(std::move(items), increase);
    }
    items[vacant] = std::move(item);
    return items;
}

/// Never finds an item that is none.
template <class T>
int IndexOf(const List<T>& items, const std::type_identity_t<T>& item)
{
    if constexpr (requires { *item; }) {
        if (!item) {
            return -1;
        }
    }
    return items.IndexOf(item);
}

template <class T>
[[nodiscard]] List<T> Remove(List<T> items, const std::type_identity_t<T>& item)
{
    items.Remove(item);
    return items;
}

template <class T>
[[nodiscard]] List<T> RemoveAt(List<T> items, int index)
{
    items.RemoveAt(index);
    return items;
}

/// In the list itself.
template <class T>
void RemoveAll(List<T>& items, std::type_identity_t<T> item)
{
    std::erase(items, item);
}

template <class T>
T FirstOrDefault(const List<T>& items)
{
    return items.empty() ? T() : items.front();
}

template <class T>
using RefAction = std::function<void(T&)>;

template <class T>
List<T>& Run(List<T>& items, const std::type_identity_t<RefAction<T>>& action)
{
    std::ranges::for_each(items, action);
    return items;
}

/// Like `Run`, but passes each index.
template <class T>
void RunByIndex(const List<T>& items, const std::function<void(int)>& action)
{
    for (int i = 0; i < items.Count(); ++i) {
        action(i);
    }
}

}  // namespace nightjar::inline Zantric::FrameworkExtensions
