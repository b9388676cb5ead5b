/*
 * Carries described records to JSON text and back by way of content nodes. Writing turns a
 * record's fields into a node tree and prints that as JSON. Reading parses the text, converts it
 * to nodes and runs the lenient field reader over a scratch record before the real one, so that a
 * faulty text is caught while the real record is still untouched.
 */
#include "engine/content/json.h"

#include <nlohmann/json.hpp>

namespace nightjar {
namespace {

using Json = nlohmann::ordered_json;

/// Far more than any record needs, and far less than would overflow the stack.
constexpr int kDeepestNesting = 64;

Json ScalarToJson(const Node& node)
{
    if (node.enumerator) {
        return *node.enumerator;
    }
    if (node.quoted) {
        return node.text;
    }
    // JSON has no word for an infinity or a NaN.
    Json parsed = Json::parse(node.text, nullptr, false);
    // Null is also what reading skips, so a field written this way keeps its value when it is read
    // back.
    return parsed.is_discarded() ? Json() : parsed;
}

Node ToNode(const Json& json)
{
    if (json.is_object()) {
        Node map = Node::MakeMap();
        for (const auto& [key, member] : json.items()) {
            // A null member is dropped, but a null in an array stays as an empty node, so the
            // items after it keep their positions.
            if (!member.is_null()) {
                map.Set(key, ToNode(member));
            }
        }
        return map;
    }
    if (json.is_array()) {
        Node list = Node::MakeList();
        for (const Json& item : json) {
            list.items.push_back(ToNode(item));
        }
        return list;
    }
    if (json.is_string()) {
        return Node::Quoted(json.get<std::string>());
    }
    return json.is_null() ? Node() : Node::Scalar(json.dump());
}

}  // namespace

Json ToJsonValue(const Node& node)
{
    if (node.IsScalar()) {
        return ScalarToJson(node);
    }
    if (node.IsNone()) {
        return nullptr;
    }
    Json json = node.IsMap() ? Json::object() : Json::array();
    for (const Node& item : node.items) {
        (node.IsMap() ? json[item.key] : json.emplace_back()) = ToJsonValue(item);
    }
    return json;
}

std::string detail::WriteJson(const Class& type, const void* record)
{
    return ToJsonValue(type.WriteFields(record)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonResult detail::ReadJson(std::string_view text, const Class& type, void* record, void* scratch)
{
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    const Json json = Json::parse(text, watchDepth, false);
    // Malformed text parses to a discarded value, which is no object either, so it gets the same
    // message.
    if (tooDeep || !json.is_object()) {
        return {"the text is not a JSON object"};
    }

    const Node node = ToNode(json);
    // The scratch record must come first: its errors return before the second pass writes to the
    // real one.
    for (void* instance : {scratch, record}) {
        ContentErrors errors;
        Reader reader(errors, type.name);
        reader.BeLenient();
        reader.ReadFields(node, type, instance);
        if (errors.Any()) {
            // The line opens with a place in a file, which this text does not have.
            const std::string& line = errors.Lines().front();
            return {line.substr(line.find(' ') + 1)};
        }
    }
    return {};
}

}  // namespace nightjar
