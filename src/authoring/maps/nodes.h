#pragma once

#include "engine/content/codec.h"

namespace nightjar {

/// A map's entry, which is added as an empty map, on its parent's line, if it is missing. The reference lasts until
/// `parent` gains another entry.
inline Node& Section(Node& parent, std::string_view key)
{
    Node* found = parent.Find(key);
    return found && !found->IsNone() ? *found : parent.Set(key, Node::MakeMap(parent.where));
}

template <class V>
void Put(Node& map, std::string_view key, const V& value)
{
    map.Set(key, WriteValue(value)).where = map.where;
}

}  // namespace nightjar
