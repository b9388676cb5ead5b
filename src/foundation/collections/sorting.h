#pragma once

#include "engine/base/list.h"

#include <functional>
#include <iterator>

namespace nightjar {

/// Sorts lazily: a walk over it takes the items out one by one, least first, so stopping early saves the rest of the
/// work. A walk uses the heap up, and leaves its items in descending order; `Reset` puts them back.
template <class T>
class SortingHeap {
public:
    using Less = std::function<bool(const T&, const T&)>;

    /// The present item is the least one left. Stepping on takes it out, except on the first step.
    class SelfEnumerator {
    public:
        explicit SelfEnumerator(SortingHeap& heap) : heap(&heap) { MoveNext(); }

        /// Whether there is an item to look at now.
        bool MoveNext()
        {
            if (firstStep) {
                heap->Pop();
            }
            firstStep = true;
            return heap->size > 0;
        }

        void Reset() { heap->Reset(); }

        const T& operator*() const { return heap->Peek(); }
        void operator++() { MoveNext(); }
        bool operator==(std::default_sentinel_t) const { return heap->size == 0; }

    private:
        SortingHeap* heap;
        bool firstStep = false;
    };

    SortingHeap(List<T> data, Less lessFunc) : lessFunc(std::move(lessFunc)), elements(std::move(data)) { Reset(); }

    void Reset()
    {
        size = elements.Count();
        Heapify();
    }

    SelfEnumerator begin() { return SelfEnumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    // A binary heap, least at the top, in the first `size` elements: the children of k are 2k + 1 and 2k + 2.

    void Heapify()
    {
        for (int node = size / 2; node >= 0; --node) {
            SiftDown(node);
        }
    }

    void SiftDown(int node)
    {
        while (true) {
            int least = node;
            const int left = 2 * node + 1;
            const int right = 2 * node + 2;
            if (left < size && lessFunc(elements[left], elements[node])) {
                least = left;
            }
            if (right < size && lessFunc(elements[right], elements[least])) {
                least = right;
            }
            if (least == node) {
                return;
            }
            std::swap(elements[node], elements[least]);
            node = least;
        }
    }

    const T& Peek() const { return elements[0]; }

    /// Moves the least item behind the heap, where it stays.
    T Pop()
    {
        T taken = elements[0];
        std::swap(elements[0], elements[size - 1]);
        --size;
        SiftDown(0);
        return taken;
    }

    Less lessFunc;
    List<T> elements;
    int size = 0;
};

namespace LinqExtensions {

/// Above this many items, a quick sort, which may reorder equal items, takes over from a bubble sort.
inline constexpr int MaxBubbleSortSize = 100;

/// Stable, and stops as soon as a pass swaps nothing beyond its start.
template <class T, class Less>
void BubbleSort(List<T>& items, Less& lessFunc)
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

/// Sorts `items[left..right]` about the middle item.
template <class T, class Less>
void QuickSort(List<T>& items, int left, int right, Less& lessFunc)
{
    int i = left;
    int j = right;
    if (right >= left) {
        const T pivot = items[(left + right) / 2];
        while (i <= j) {
            while (lessFunc(items[i], pivot)) {
                ++i;
            }
            while (lessFunc(pivot, items[j])) {
                --j;
            }
            if (i <= j) {
                std::swap(items[i], items[j]);
                ++i;
                --j;
            }
        }
    }
    if (left < j) {
        QuickSort(items, left, j, lessFunc);
    }
    if (i < right) {
        QuickSort(items, i, right, lessFunc);
    }
}

/// `descending` turns the order round. It swaps the items rather than negating the answer, which would make equal
/// items come before each other and run the quick sort off the end of the list.
template <class T, class Less>
[[nodiscard]] List<T> SortInternal(List<T> items, Less lessFunc, bool byHeap, bool descending)
{
    std::function<bool(const T&, const T&)> comesFirst = lessFunc;
    if (descending) {
        comesFirst = [lessFunc](const T& a, const T& b) { return lessFunc(b, a); };
    }
    if (byHeap) {
        List<T> sorted;
        for (const T& item : SortingHeap<T>(std::move(items), comesFirst)) {
            sorted.push_back(item);
        }
        return sorted;
    }
    if (items.Count() > MaxBubbleSortSize) {
        QuickSort(items, 0, items.Count() - 1, comesFirst);
    } else {
        BubbleSort(items, comesFirst);
    }
    return items;
}

/// A copy sorted by `lessFunc`, which must be a strict order: false for equal items. Up to `MaxBubbleSortSize` items,
/// equal ones keep their order.
template <class T, class Less>
[[nodiscard]] List<T> SortBy(List<T> items, Less lessFunc, bool byHeap = false)
{
    return SortInternal(std::move(items), std::move(lessFunc), byHeap, false);
}

}  // namespace LinqExtensions

}  // namespace nightjar
