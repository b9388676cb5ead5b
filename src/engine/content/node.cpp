/*
 * Builds, searches and merges the value trees that content files are read into. Merging lays one
 * tree over another and is how an extending definition overrides its base. Map entries are plain
 * items that carry their own key, so lookups are linear and written order is kept.
 */
#include "engine/content/node.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>

namespace nightjar {

std::string_view RememberFileName(std::string name)
{
    static std::set<std::string> names;
    // Elements of a `std::set` never move, so the view stays valid as more names are added.
    return *names.insert(std::move(name)).first;
}

Node Node::Scalar(std::string text, SourceLine where)
{
    return {.kind = Kind::Scalar, .text = std::move(text), .where = where};
}

Node Node::Quoted(std::string text, SourceLine where)
{
    return {.kind = Kind::Scalar, .quoted = true, .text = std::move(text), .where = where};
}

Node Node::MakeList(std::vector<Node> items, SourceLine where)
{
    return {.kind = Kind::List, .items = std::move(items), .where = where};
}

Node Node::MakeMap(SourceLine where)
{
    return {.kind = Kind::Map, .where = where};
}

const Node* Node::Find(std::string_view wanted) const
{
    const auto found = std::ranges::find(items, wanted, &Node::key);
    return IsMap() && found != items.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view wanted)
{
    return const_cast<Node*>(std::as_const(*this).Find(wanted));
}

Node& Node::Set(std::string_view name, Node value)
{
    value.key = name;
    // Must precede `Find`, which finds nothing in a node that is not a map.
    kind = Kind::Map;
    Node* existing = Find(name);
    return existing ? *existing = std::move(value) : items.emplace_back(std::move(value));
}

void Node::Erase(std::string_view name)
{
    std::erase_if(items, [name](const Node& entry) { return entry.key == name; });
}

void Node::Merge(const Node& over)
{
    if (IsMap() && over.IsMap() && !over.Find("class") && !over.Find("extends")) {
        MergeEntries(over);
        return;
    }
    // The assignment replaces the key as well, so the entry's own is set aside and put back.
    std::string ownKey = std::move(key);
    *this = over;
    key = std::move(ownKey);
}

void Node::MergeEntries(const Node& over)
{
    where = over.where;
    rootDistance = over.rootDistance;
    // Laying {b: 3, c: 4} over {a: 1, b: 2} gives {a: 1, b: 3, c: 4}: old entries keep their
    // places and new ones go to the end.
    for (const Node& entry : over.items) {
        if (Node* existing = Find(entry.key)) {
            existing->Merge(entry);
        } else {
            items.push_back(entry);
        }
    }
}

std::string Node::Spelling() const
{
    switch (kind) {
    case Kind::Scalar:
        // Only the first line of the text is quoted, which keeps the message to one line.
        return fmt::format("'{}'", text.substr(0, text.find('\n')));
    case Kind::List:
        return fmt::format("a list of {}", items.size());
    case Kind::Map:
        return "a map";
    case Kind::None:
        break;
    }
    return "nothing";
}

}  // namespace nightjar
