/*
 * Reads names whose meaning is settled later, keeping the line of each so that a complaint can
 * still point at it. Writing gives back the text alone.
 */
#include "engine/content/mention.h"

#include "engine/content/content.h"

#include <fmt/format.h>

namespace nightjar {

void Mention::Complain(std::string_view message) const
{
    Content::Errors().Add(where, fmt::format("{} \"{}\"", message, text));
}

void Codec<Mention>::Read(Reader& reader, const Node& node, Mention& value)
{
    value = {.where = node.where};
    if (!node.IsNone()) {
        ReadValue(reader, node, value.text);
    }
}

Node Codec<Mention>::Write(const Mention& value)
{
    return WriteValue(value.text);
}

void Codec<Mentions>::Read(Reader& reader, const Node& node, Mentions& value)
{
    value.clear();
    if (node.IsList()) {
        ReadValue<std::vector<Mention>>(reader, node, value);
    } else if (!node.IsNone()) {
        // A single name becomes a list of one, while an empty node leaves the list empty.
        ReadValue(reader, node, value.emplace_back());
    }
}

Node Codec<Mentions>::Write(const Mentions& value)
{
    return WriteValue<std::vector<Mention>>(value);
}

}  // namespace nightjar
