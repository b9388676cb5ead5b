#include "engine/content/blueprint.h"

#include "engine/scene/layers.h"
#include "engine/text/strings.h"

namespace nightjar {
namespace {

constexpr std::string_view kRemove = "remove";

void StampRootDistance(Node& node, int distance)
{
    node.rootDistance = distance;
    for (Node& item : node.items) {
        StampRootDistance(item, distance);
    }
}

auto ChildNamed(Blueprint& parent, std::string_view name)
{
    return std::ranges::find(parent.children, name, &Blueprint::name);
}

struct Descent {
    Blueprint* parent = nullptr;
    int levels = 0;
};

/// Finds the parent of the object that `steps` name. The last step need exist only if it follows `**`.
Descent Descend(Blueprint& from, std::span<const std::string> steps, bool mustExist = false)
{
    if (steps.size() == 1) {
        return {!mustExist || ChildNamed(from, steps.front()) != from.children.end() ? &from : nullptr};
    }
    if (steps.front() == ".") {
        return Descend(from, steps.subspan(1), mustExist);
    }
    const bool anyDepth = steps.front() == "**";
    if (anyDepth) {
        if (const Descent here = Descend(from, steps.subspan(1), true); here.parent) {
            return here;
        }
    }
    for (Blueprint& child : from.children) {
        if (anyDepth || child.name == steps.front()) {
            if (const Descent below = Descend(child, anyDepth ? steps : steps.subspan(1)); below.parent) {
                return {below.parent, below.levels + 1};
            }
        }
    }
    return {};
}

}  // namespace

void Blueprints::Forget(std::string_view id)
{
    if (const auto found = composed.find(id); found != composed.end()) {
        composed.erase(found);
    }
    files.Forget(id);
}

const Blueprint* Blueprints::Of(std::string_view id, SourceLine askedAt)
{
    const Node* document = files.Document(id);
    if (!document) {
        return nullptr;
    }
    const auto [slot, isNew] = composed.try_emplace(std::string(id));
    if (isNew) {
        Blueprint blueprint;
        Apply(blueprint, *document, 0);
        slot->second = std::move(blueprint);
    } else if (!slot->second) {
        errors.Add(askedAt, fmt::format("'{}' extends or uses itself", id));
    }
    return slot->second ? &*slot->second : nullptr;
}

void Blueprints::Apply(Blueprint& blueprint, const Node& description, int depth)
{
    for (const std::string_view key : {"extends", "use"}) {
        if (const Node* base = description.Find(key)) {
            ApplyBase(blueprint, *base);
        }
    }
    for (const Node& entry : description.items) {
        const bool listsChildren = entry.key == "children" || (entry.key == "objects" && depth == 0);
        if (!listsChildren && entry.key != "components") {
            ApplyTrait(blueprint, entry, depth);
        } else if (ExpectMap(entry)) {
            for (const Node& item : entry.items) {
                listsChildren ? ApplyChild(blueprint, item, depth) : ApplyComponent(blueprint, item, depth);
            }
        }
    }
}

void Blueprints::ApplyBase(Blueprint& blueprint, const Node& id)
{
    const Node* document = files.Document(id.text);
    if (!files.Has(id.text) || (document && (document->Find("class") || document->Find("assets")))) {
        errors.Add(id.where, fmt::format("no template is called {}", id.Spelling()));
    } else if (const Blueprint* base = Of(id.text, id.where)) {
        std::string name = std::move(blueprint.name);
        blueprint = *base;
        blueprint.name = std::move(name);
    }
}

void Blueprints::ApplyTrait(Blueprint& blueprint, const Node& entry, int depth)
{
    Reader reader(errors, entry.key);
    const std::string& key = entry.key;
    const bool readElsewhere =
        key == "extends" || key == "use" || (depth == 0 ? key == "abstract" || key == "beside" : key == "before");
    if (key == "active") {
        ReadValue(reader, entry, blueprint.active);
    } else if (key == "layer") {
        blueprint.layer = Layers::Read(reader, entry);
    } else if (key == "static") {
        ReadValue(reader, entry, blueprint.isStatic);
    } else if (key == "position") {
        ReadValue(reader, entry, blueprint.position);
    } else if (key == "rotation") {
        ReadValue(reader, entry, blueprint.rotation);
    } else if (key == "scale") {
        ReadValue(reader, entry, blueprint.scale);
    } else if (!readElsewhere) {
        errors.Add(entry.where, fmt::format("an object has no '{}'", key));
    }
}

void Blueprints::ApplyComponent(Blueprint& blueprint, const Node& entry, int depth)
{
    const auto existing = std::ranges::find(blueprint.components, entry.key, &Blueprint::Part::key);
    const bool exists = existing != blueprint.components.end();
    if (entry.text == kRemove) {
        if (exists) {
            blueprint.components.erase(existing);
        } else {
            errors.Add(entry.where, fmt::format("there is no {} to remove", entry.key));
        }
        return;
    }

    Reader reader(errors, "");
    const Class* type = reader.ReadClass(Node::Scalar(entry.key.substr(0, entry.key.find('.')), entry.where));
    if (!type) {
        return;
    }
    if (!type->isComponent) {
        reader.Error(entry, type->name + " is not a component");
        return;
    }

    Node fields = entry.IsNone() ? Node::MakeMap(entry.where) : entry;
    if (!fields.IsMap() && !type->shorthand.empty()) {
        fields = Node::MakeMap(entry.where);
        fields.Set(type->shorthand, entry);
    }
    StampRootDistance(fields, depth);
    if (exists) {
        Node merged = *existing->fields;
        merged.Merge(fields);
        existing->fields = std::make_shared<Node>(std::move(merged));
    } else {
        blueprint.components.push_back({entry.key, type, std::make_shared<Node>(std::move(fields))});
    }
}

void Blueprints::ApplyChild(Blueprint& blueprint, const Node& entry, int depth)
{
    const std::vector<std::string> steps = Split(entry.key, '/');
    const std::string& name = steps.back();
    const auto [parent, levels] = Descend(blueprint, steps);
    if (!parent) {
        errors.Add(entry.where, fmt::format("nothing is on the way to '{}'", entry.key));
        return;
    }

    const auto existing = ChildNamed(*parent, name);
    const bool exists = existing != parent->children.end();
    if (entry.text == kRemove) {
        if (exists) {
            parent->children.erase(existing);
        } else {
            errors.Add(entry.where, fmt::format("there is no '{}' to remove", entry.key));
        }
    } else if (ExpectMap(entry)) {
        Apply(exists ? *existing : parent->children.emplace_back(Blueprint{.name = name}), entry, depth + levels + 1);
        if (const Node* before = entry.Find("before")) {
            Reorder(*parent, name, *before);
        }
    }
}

void Blueprints::Reorder(Blueprint& parent, std::string_view name, const Node& before)
{
    if (before.text == name || ChildNamed(parent, before.text) == parent.children.end()) {
        errors.Add(before.where, fmt::format("'{}' has no sibling {} to go before", name, before.Spelling()));
        return;
    }
    const auto from = ChildNamed(parent, name);
    Blueprint moved = std::move(*from);
    parent.children.erase(from);
    parent.children.insert(ChildNamed(parent, before.text), std::move(moved));
}

bool Blueprints::ExpectMap(const Node& node)
{
    const bool fits = node.IsMap() || node.IsNone();
    if (!fits) {
        Reader(errors, node.key).Mismatch(node, "a map");
    }
    return fits;
}

}  // namespace nightjar
