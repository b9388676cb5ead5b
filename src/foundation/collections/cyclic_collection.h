#pragma once

#include "engine/content/type.h"

namespace nightjar::inline Zantric {

/// The place in a list of `count` items that `index` stands for in the endless order of this name.
int CycledPosition(int index, int count, std::string_view seedName);

/// An endless sequence over a list. The first pass is the list in order. Every later one is shuffled by the seed name,
/// the device and the pass number, and so is the same in every run; with three items or more none comes twice in a row.
template <class T>
class CyclicCollection {
public:
    CyclicCollection() = default;
    explicit CyclicCollection(List<T> data, int startIndex = 0) : data(std::move(data)), rawIndex(startIndex) {}

    /// Where `GetNext` stands.
    int Index() const { return rawIndex; }
    void SetIndex(int index) { rawIndex = index; }
    const std::string& SeedName() const { return seedName; }
    void SetSeedName(std::string name) { seedName = std::move(name); }
    int Length() const { return data.Count(); }
    const List<T>& Data() const { return data; }

    /// A fault for an empty list or a negative index.
    T& operator[](int index) { return data[CycledPosition(index, Length(), seedName)]; }
    const T& operator[](int index) const { return data[CycledPosition(index, Length(), seedName)]; }

    const T& GetNext()
    {
        const T& item = (*this)[rawIndex];
        ++rawIndex;
        return item;
    }

    static void Describe(Type<CyclicCollection>& type)
    {
        type.Field("seedName", &CyclicCollection::seedName);
        type.Field("data", &CyclicCollection::data).Required("Attempt to initialize the collection with null");
        type.Field("rawIndex", &CyclicCollection::rawIndex);
    }

private:
    std::string seedName;
    List<T> data;
    int rawIndex = 0;
};

}  // namespace nightjar::inline Zantric
