#pragma once

#include "engine/base/list.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace nightjar {

/// Sorts lazily: a walk over it takes the items out one by one, least first, so stopping early saves the rest of the
/// work.
template <class T>
class SortingHeap {
public:
    using Less = std::function<bool(const T&, const T&)>;

    /// Stepping on takes the present item out of the heap.
    class SelfEnumerator {
    public:
        explicit SelfEnumerator(SortingHeap& heap) : heap(&heap) {}

        const T& operator*() const { return heap->Peek(); }
        void operator++() { heap->Pop(); }
        bool operator==(std::default_sentinel_t) const { return heap->size == 0; }

    private:
        SortingHeap* heap;
    };

    SortingHeap(List<T> data, Less lessFunc) : lessFunc(std::move(lessFunc)), elements(std::move(data)) { Reset(); }

    /// Puts back what has been taken out.
    void Reset()
    {
        size = elements.Count();
        std::ranges::make_heap(elements, ComesLater());
    }

    SelfEnumerator begin() { return SelfEnumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    auto ComesLater() const
    {
        return [this](const T& a, const T& b) { return lessFunc(b, a); };
    }

    const T& Peek() const { return elements.front(); }

    void Pop()
    {
        std::pop_heap(elements.begin(), elements.begin() + size, ComesLater());
        --size;
    }

    Less lessFunc;
    List<T> elements;  // the heap, and after it what has been taken out
    int size = 0;
};

namespace LinqExtensions {

inline constexpr int kMaxBubbleSortSize = 100;

/// Swaps only neighbours that are out of order, so it is safe even with a `lessFunc` that is not transitive.
template <class T, class Less>
void BubbleSort(List<T>& items, Less lessFunc)
{
    for (int bound = items.Count() - 1; bound > 0;) {
        int lastSwap = 0;
        for (int i = 0; i < bound; ++i) {
            if (lessFunc(items[i + 1], items[i])) {
                std::swap(items[i], items[i + 1]);
                lastSwap = i;
            }
        }
        bound = lastSwap;
    }
}

/// A sorted copy. Equal items keep their order, unless it is sorted `byHeap`.
template <class T, class Less>
[[nodiscard]] List<T> SortBy(List<T> items, Less lessFunc, bool byHeap = false)
{
    if (byHeap) {
        List<T> sorted;
        for (const T& item : SortingHeap<T>(std::move(items), lessFunc)) {
            sorted.push_back(item);
        }
        return sorted;
    }
    if (items.Count() > kMaxBubbleSortSize) {
        std::ranges::stable_sort(items, lessFunc);
    } else {
        BubbleSort(items, lessFunc);
    }
    return items;
}

}  // namespace LinqExtensions

}  // namespace nightjar
