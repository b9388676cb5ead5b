#include "engine/content/yaml.h"

#include <map>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace nightjar {
namespace {

constexpr std::size_t kDeepestNesting = 64;
/// Aliases of aliases multiply, so a short file could otherwise fill the memory.
constexpr std::size_t kMostNodes = 500'000;

std::size_t CountNodes(const Node& node)
{
    std::size_t count = 1;
    for (const Node& item : node.items) {
        count += CountNodes(item);
    }
    return count;
}

/// Builds nodes straight from the parser's events, which is much faster than going through its own tree.
class TreeBuilder final : public YAML::EventHandler {
public:
    TreeBuilder(std::string_view file, ContentErrors& errors) : file(file), errors(errors) {}

    Node TakeRoot() { return std::move(root); }

private:
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key;  // of the entry whose value comes next
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Place({.where = At(mark)}, anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) {
            throw YAML::ParserException(mark, "an alias stands inside its own anchor");
        }
        aliasedNodes += CountNodes(found->second);
        if (aliasedNodes > kMostNodes) {
            throw YAML::ParserException(mark, "aliases repeat too much");
        }
        Place(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override
    {
        Place(tag == "!" ? Node::Quoted(value, At(mark)) : Node::Scalar(value, At(mark)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        Begin(mark, Node::MakeList({}, At(mark)), anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        Begin(mark, Node::MakeMap(At(mark)), anchor);
    }

    void OnSequenceEnd() override { End(); }
    void OnMapEnd() override { End(); }

    SourceLine At(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

    void Begin(const YAML::Mark& mark, Node node, YAML::anchor_t anchor)
    {
        if (open.size() == kDeepestNesting) {
            throw YAML::ParserException(mark, "nested too deeply");
        }
        open.push_back({std::move(node), anchor});
    }

    void End()
    {
        Open finished = std::move(open.back());
        open.pop_back();
        Place(std::move(finished.node), finished.anchor);
    }

    void Place(Node node, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor) {
            anchors[anchor] = node;
        }
        if (open.empty()) {
            root = std::move(node);
        } else if (Open& parent = open.back(); parent.node.IsList()) {
            parent.node.items.push_back(std::move(node));
        } else if (!parent.key) {
            parent.key = std::move(node);
        } else {
            AddEntry(parent.node, *parent.key, std::move(node));
            parent.key.reset();
        }
    }

    void AddEntry(Node& map, const Node& key, Node value)
    {
        if (!key.IsScalar()) {
            errors.Add(key.where, fmt::format("a key must be a name, not {}", key.Spelling()));
        } else if (map.Find(key.text)) {
            errors.Add(key.where, fmt::format("{} is given twice", key.Spelling()));
        } else {
            value.where = key.where;
            map.Set(key.text, std::move(value));
        }
    }

    std::string_view file;
    ContentErrors& errors;
    Node root;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Node> anchors;
    std::size_t aliasedNodes = 0;
};

}  // namespace

std::optional<Node> ParseYaml(const std::string& text, std::string fileName, ContentErrors& errors)
{
    const std::string_view file = RememberFileName(std::move(fileName));
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        TreeBuilder builder(file, errors);
        if (!parser.HandleNextDocument(builder)) {
            return Node{.where = {file, 1}};
        }
        Node root = builder.TakeRoot();
        if (parser.HandleNextDocument(builder)) {
            errors.Add(builder.TakeRoot().where, "the document has ended before this line");
        }
        return root;
    } catch (const YAML::Exception& error) {
        errors.Add({file, std::max(error.mark.line, 0) + 1}, error.msg);
        return std::nullopt;
    }
}

}  // namespace nightjar
