#pragma once

#include "engine/base/fault.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace nightjar {

/// A vector for game code: counts and indices are `int`, and a bad index is a fault instead of a crash.
template <class T>
class List : public std::vector<T> {
    using Vector = std::vector<T>;

public:
    using Vector::Vector;
    List() = default;
    List(Vector items) : Vector(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }

    decltype(auto) operator[](long long index) { return Vector::operator[](Checked(index)); }
    decltype(auto) operator[](long long index) const { return Vector::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    bool HasIndex(long long index) const { return index >= 0 && index < Count(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// The first place that holds `item`, or -1.
    int IndexOf(const T& item) const
    {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    /// Removes the first `item`, and says whether there was one.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }

private:
    std::ptrdiff_t Checked(long long index) const
    {
        if (!HasIndex(index)) {
            ThrowBadIndex(index, this->size());
        }
        return index;
    }
};

}  // namespace nightjar
