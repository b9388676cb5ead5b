/*
 * Turns YAML text into a tree of nodes. The one-pass reader is tried first, and where it gives
 * nothing, libyaml's events are fed one by one to a builder. The builder keeps a stack of the maps
 * and lists still open and attaches each finished value to the innermost. A bad key is reported
 * and the reading goes on, so a tree can come back along with errors. Anything worse is thrown,
 * and becomes one error and no tree.
 */
#include "engine/content/yaml.h"

#include <cstring>
#include <map>
#include <memory>

#include <fmt/format.h>
#include <yaml.h>

namespace nightjar {
namespace {

// Counts the collections open at once, so the 65th inside one another is refused.
constexpr std::size_t kDeepestNesting = 64;
/// Aliases of aliases multiply, so a short file could otherwise fill the memory.
constexpr std::size_t kMostNodes = 500'000;

// Counts the node itself too: a list of two scalars gives 3. A map's key adds nothing, as it is
// kept in its value's node.
std::size_t CountNodes(const Node& node)
{
    std::size_t count = 1;
    for (const Node& item : node.items) {
        count += CountNodes(item);
    }
    return count;
}

/// What stops the reading of a file, on the line where it was found.
struct Unreadable {
    int line;  // from 0
    std::string message;
};

// libyaml leaves an absent tag or anchor null, from which a string_view must not be built.
std::string_view TextOf(const yaml_char_t* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// A plain scalar that says nothing, as an empty value does.
bool SaysNothing(std::string_view text)
{
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

/// Builds nodes straight from the parser's events, with no tree of its own in between.
class TreeBuilder final {
public:
    TreeBuilder(std::string_view file, ContentErrors& errors) : file(file), errors(errors) {}

    /// Takes one event in; gives whether a document has been finished by it.
    bool Take(const yaml_event_t& event)
    {
        const yaml_mark_t& mark = event.start_mark;
        switch (event.type) {
        case YAML_SCALAR_EVENT: {
            const auto& scalar = event.data.scalar;
            const std::string_view tag = TextOf(scalar.tag);
            const std::string_view anchor = TextOf(scalar.anchor);
            std::string value(reinterpret_cast<const char*>(scalar.value), scalar.length);
            // Style decides only for a scalar without a tag: plain `null` becomes an empty node,
            // while `"null"` stays text.
            if (!scalar.tag && scalar.style == YAML_PLAIN_SCALAR_STYLE && SaysNothing(value)) {
                Place({.where = At(mark)}, anchor);
            } else if (scalar.tag ? tag == "!" : scalar.style != YAML_PLAIN_SCALAR_STYLE) {
                // Quoted, or a block of text: text even if it looks like a number.
                Place(Node::Quoted(std::move(value), At(mark)), anchor);
            } else {
                Place(Node::Scalar(std::move(value), At(mark)), anchor);
            }
            break;
        }
        case YAML_ALIAS_EVENT: {
            const std::string_view name = TextOf(event.data.alias.anchor);
            const auto found = anchors.find(name);
            if (found == anchors.end()) {
                // Also an alias inside the value that its anchor names, which is not finished yet.
                throw Unreadable{static_cast<int>(mark.line),
                                 fmt::format("*{} names no value written before it", name)};
            }
            // Counted before the copy is made, and summed over all aliases. With `a` a list of
            // nine scalars, ten aliases of it add 100; if they make up a list `b`, each alias of
            // `b` adds 101 more.
            aliasedNodes += CountNodes(found->second);
            if (aliasedNodes > kMostNodes) {
                throw Unreadable{static_cast<int>(mark.line), "aliases repeat too much"};
            }
            // This places a copy, so the line that AddEntry gives it leaves the anchored value as
            // it was.
            Place(found->second, {});
            break;
        }
        case YAML_SEQUENCE_START_EVENT:
            Begin(mark, Node::MakeList({}, At(mark)), TextOf(event.data.sequence_start.anchor));
            break;
        case YAML_MAPPING_START_EVENT:
            Begin(mark, Node::MakeMap(At(mark)), TextOf(event.data.mapping_start.anchor));
            break;
        case YAML_SEQUENCE_END_EVENT:
        case YAML_MAPPING_END_EVENT:
            End();
            break;
        // Anchors hold within one document only.
        case YAML_DOCUMENT_START_EVENT:
            anchors.clear();
            break;
        case YAML_DOCUMENT_END_EVENT:
            return true;
        default:
            break;
        }
        return false;
    }

    Node TakeRoot() { return std::move(root); }

private:
    struct Open {
        Node node;
        std::string anchor;
        std::optional<Node> key;  // of the entry whose value comes next
    };

    SourceLine At(const yaml_mark_t& mark) const { return {file, static_cast<int>(mark.line) + 1}; }

    void Begin(const yaml_mark_t& mark, Node node, std::string_view anchor)
    {
        if (open.size() == kDeepestNesting) {
            throw Unreadable{static_cast<int>(mark.line), "nested too deeply"};
        }
        // The anchor waits here until the collection ends. Inside `&a [*a]` the alias therefore
        // finds an earlier `a`, if there is one.
        open.push_back({std::move(node), std::string(anchor)});
    }

    void End()
    {
        // Popped before it is placed, since Place attaches to the top of the stack, which must now
        // be the parent.
        Open finished = std::move(open.back());
        open.pop_back();
        Place(std::move(finished.node), finished.anchor);
    }

    // Puts a finished value where it belongs: as the root, as a list's next item, or in a map by
    // turns as key and value. For `a: 1`, the scalar `a` is held as the key until `1` arrives.
    void Place(Node node, std::string_view anchor)
    {
        // Copied before the node is moved away below. A later anchor of the same name replaces the
        // earlier one.
        if (!anchor.empty()) {
            anchors.insert_or_assign(std::string(anchor), node);
        }
        if (open.empty()) {
            root = std::move(node);
        } else if (Open& parent = open.back(); parent.node.IsList()) {
            parent.node.items.push_back(std::move(node));
        } else if (!parent.key) {
            // Kept even if it cannot be a key. AddEntry refuses it once its value has come, so
            // that keys and values stay in step.
            parent.key = std::move(node);
        } else {
            AddEntry(parent.node, *parent.key, std::move(node));
            parent.key.reset();
        }
    }

    // A refused entry is dropped with its value, so of `{a: 1, a: 2}` the 1 remains.
    void AddEntry(Node& map, const Node& key, Node value)
    {
        if (!key.IsScalar()) {
            errors.Add(key.where, fmt::format("a key must be a name, not {}", key.Spelling()));
        } else if (map.Find(key.text)) {
            errors.Add(key.where, fmt::format("{} is given twice", key.Spelling()));
        } else {
            // An entry's line is its key's, even if the value begins further down; the one-pass
            // reader does the same.
            value.where = key.where;
            map.Set(key.text, std::move(value));
        }
    }

    std::string_view file;
    ContentErrors& errors;
    Node root;
    std::vector<Open> open;
    // The transparent comparison lets an alias be looked up by string_view.
    std::map<std::string, Node, std::less<>> anchors;
    std::size_t aliasedNodes = 0;
};

/// The parser's state, let go however the reading ends.
class Events final {
public:
    // The parser reads from `text` without copying it, so the string must outlive this object.
    explicit Events(const std::string& text)
    {
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;
    ~Events() { yaml_parser_delete(&parser); }

    /// Hands each event to `take` until it says to stop or the text ends; gives whether it said to stop.
    template <typename Take>
    bool Until(Take take)
    {
        // The parser keeps its place between calls: a second call goes on after the event that
        // stopped the first.
        for (;;) {
            yaml_event_t event;
            if (!yaml_parser_parse(&parser, &event)) {
                throw Failure();
            }
            // Owned from here on, so that the event is freed even when `take` throws.
            const std::unique_ptr<yaml_event_t, decltype(&yaml_event_delete)> owned(&event, yaml_event_delete);
            if (event.type == YAML_STREAM_END_EVENT) {
                return false;
            }
            if (take(event)) {
                return true;
            }
        }
    }

private:
    Unreadable Failure() const
    {
        std::string message = parser.problem ? parser.problem : "cannot be parsed";
        if (parser.context) {
            message = fmt::format("{} {}", message, parser.context);
        }
        return {static_cast<int>(parser.problem_mark.line), std::move(message)};
    }

    yaml_parser_t parser{};
};

}  // namespace

std::optional<Node> ParseYaml(const std::string& text, std::string fileName, ContentErrors& errors)
{
    const std::string_view file = RememberFileName(std::move(fileName));
    // Nothing here means only that the text was not in the plain shape; errors are left for
    // libyaml's reading to report.
    if (std::optional<Node> common = ReadCommonYaml(text, file)) {
        return common;
    }
    return ParseYamlByEvents(text, std::string(file), errors);
}

std::optional<Node> ParseYamlByEvents(const std::string& text, std::string fileName, ContentErrors& errors)
{
    const std::string_view file = RememberFileName(std::move(fileName));
    try {
        Events events(text);
        TreeBuilder builder(file, errors);
        const auto document = [&builder](const yaml_event_t& event) { return builder.Take(event); };
        if (!events.Until(document)) {
            // No document at all, as in an empty file, is no error: it gives an empty node.
            return Node{.where = {file, 1}};
        }
        // Taken before reading on, as a second document would overwrite it.
        Node root = builder.TakeRoot();
        // Reading on also finds broken text after the first document, which then gives nothing at
        // all. A well-formed second document is only reported, and the first is still returned.
        if (events.Until(document)) {
            errors.Add(builder.TakeRoot().where, "the document has ended before this line");
        }
        return root;
    } catch (const Unreadable& error) {
        errors.Add({file, std::max(error.line, 0) + 1}, error.message);
        return std::nullopt;
    }
}

}  // namespace nightjar
