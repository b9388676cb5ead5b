#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/math/random.h"

#include <memory>
#include <span>

namespace nightjar::inline Zantric {

/// An entry of a weighted pick.
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual float ReturnChance() const = 0;
};

namespace picks {

/// The index that a weighted draw lands on, or -1 if no weight is above zero.
int Draw(std::span<const float> weights);

// What a pick hands back for an entry: something that can be none.
template <class T>
Ref<T> Address(const Ref<T>& entry)
{
    return entry;
}

template <class T>
T* Address(const std::unique_ptr<T>& entry)
{
    return entry.get();
}

template <class T>
const T* Address(const T& entry)
{
    return &entry;
}

/// The entry that was drawn; failing that the first; failing that none.
template <class T>
auto DrawnEntry(const List<T>& entries, int drawn)
{
    using Result = decltype(Address(entries[0]));
    return entries.empty() ? Result() : Address(entries[std::max(drawn, 0)]);
}

}  // namespace picks

namespace FrameworkExtensions {

/// An index, with a chance in proportion to its weight: 0 if all are zero, and -1 if there are none.
int GetRandom(std::span<const float> weights);
/// The weight that such a pick lands on: 0 if all are zero, and -1 if there are none.
float GetRandomArg(std::span<const float> weights);

/// Picks by `ReturnChance`. A list of `Ref`s gives a `Ref`, any other a pointer into it; an empty one gives none.
/// If every chance is zero the first entry is picked, with an `index` of -1.
template <class T>
    requires requires(const T& entry) { picks::Address(entry)->ReturnChance(); }
auto GetRandom(const List<T>& entries, int& index)
{
    std::vector<float> weights;
    weights.reserve(entries.size());
    for (const T& entry : entries) {
        weights.push_back(picks::Address(entry)->ReturnChance());
    }
    index = picks::Draw(weights);
    return picks::DrawnEntry(entries, index);
}

template <class T>
    requires requires(const T& entry) { picks::Address(entry)->ReturnChance(); }
auto GetRandom(const List<T>& entries)
{
    int index = 0;
    return GetRandom(entries, index);
}

/// The same, by a parallel list of weights.
template <class T>
auto GetRandom(const List<T>& entries, std::span<const float> weights)
{
    return picks::DrawnEntry(entries, picks::Draw(weights));
}

template <class T>
int RandomIndex(const List<T>& items)
{
    return nightjar::Random::Range(0, items.Count());
}

/// Any item, with equal chances. A fault for an empty list.
template <class T>
const T& Random(const List<T>& items)
{
    return items[RandomIndex(items)];
}

template <class T>
const T& ReturnRandom(const List<T>& items)
{
    return Random(items);
}

/// A fault if every item is excluded.
template <class T>
T ReturnRandom(List<T> items, const List<T>& itemsToExclude)
{
    std::erase_if(items, [&](const T& item) { return itemsToExclude.Contains(item); });
    return Random(items);
}

/// An empty list gives the default value.
template <class T>
T RandomValueAndRemove(List<T>& items, int& index)
{
    index = RandomIndex(items);
    if (items.empty()) {
        return {};
    }
    T taken = std::move(items[index]);
    items.RemoveAt(index);
    return taken;
}

template <class T>
T RandomValueAndRemove(List<T>& items)
{
    int index = 0;
    return RandomValueAndRemove(items, index);
}

/// Swaps every place with any place, which makes some orders likelier than others.
template <class T>
void Shuffle(List<T>& items)
{
    for (T& item : items) {
        std::swap(item, items[RandomIndex(items)]);
    }
}

/// The same seed and count give the same order on every device. Saved games rely on that.
template <class T>
void Shuffle(List<T>& items, int seed)
{
    RandomGenerator generator(static_cast<std::uint32_t>(seed));
    for (int i = 0; i < items.Count(); ++i) {
        std::swap(items[i], items[generator.Range(i, items.Count())]);
    }
}

}  // namespace FrameworkExtensions

}  // namespace nightjar::inline Zantric
