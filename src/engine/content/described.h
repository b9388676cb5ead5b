#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace nightjar {

struct Class;

template <class T>
class Type;

/// The base of what content can name by its class: components, assets and polymorphic records.
///
/// A plain record needs no base, only a `static void Describe(Type<T>&)`.
class Described : public Tracked {
public:
    const Class& GetClass() const;
};

/// The base of a polymorphic value held in a `std::unique_ptr` field, such as a weapon's strategies.
class Record : public Described {};

/// What an authoring rule has to complain of. Each complaint becomes a content error at the line of its subject.
using Complaints = List<std::string>;

}  // namespace nightjar
