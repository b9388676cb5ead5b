/*
 * Fills described instances from content nodes and turns references into the things they name.
 * `ReadFields` matches entries to fields, and each field's own operations read its value, which
 * may lead back here for nested records. `Resolve` sends a reference to the library or along a
 * path through the scene, then picks the wanted object or component. Errors are collected rather
 * than thrown, so one pass can report several.
 */
#include "engine/content/reader.h"

#include "engine/base/type_name.h"
#include "engine/content/content.h"
#include "engine/content/library.h"
#include "engine/scene/object.h"
#include "engine/scene/path_search.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

constexpr std::string_view kLevelPrefix = "$level/";

}  // namespace

Reader::Reader(ContentErrors& errors, std::string subject, Object* holder)
    : errors(errors), subject(std::move(subject)), holder(holder)
{}

void Reader::Error(const Node& at, std::string_view message)
{
    errors.Add(at.where, subject.empty() ? std::string(message) : fmt::format("{}: {}", subject, message));
}

void Reader::Mismatch(const Node& node, std::string_view expected)
{
    Error(node, fmt::format("expected {}, found {}", expected, node.Spelling()));
}

void Reader::ReadFields(const Node& node, const Class& type, void* instance, std::span<const std::string_view> leftOut)
{
    type.used = true;
    const auto isLeftOut = [leftOut](std::string_view key) { return std::ranges::find(leftOut, key) != leftOut.end(); };
    // A value that is not a map can stand for the class's shorthand field alone.
    const Field* shorthand = node.IsMap() ? nullptr : type.FindField(type.shorthand);
    if (shorthand) {
        ReadField(node, *shorthand, instance);
    } else if (!node.IsMap()) {
        Mismatch(node, "the fields of " + type.name);
        return;
    } else {
        for (const Node& entry : node.items) {
            if (isLeftOut(entry.key)) {
                continue;
            }
            if (const Field* field = type.FindField(entry.key)) {
                ReadField(entry, *field, instance);
            } else if (!lenient) {
                Error(entry, fmt::format("no field is called '{}'", entry.key));
            }
        }
    }
    for (const Field& field : type.fields) {
        // The shorthand field has just been read from the node itself, so it is not missing. Other
        // required fields still are, and are reported at the node's line.
        if (field.required && &field != shorthand) {
            const Node* given = isLeftOut(field.name) ? nullptr : node.Find(field.name);
            // A key with nothing after it counts as absent, but the error can then point at the
            // key's own line.
            if (!given || given->IsNone()) {
                Error(given ? *given : node, field.absentComplaint.empty() ? fmt::format("'{}' is required", field.name)
                                                                           : std::string(field.absentComplaint));
            }
        }
    }
}

void Reader::ReadFields(const Node& node, Described& instance, std::span<const std::string_view> leftOut)
{
    ReadFields(node, instance.GetClass(), AddressOf(instance), leftOut);
}

void Reader::ReadField(const Node& node, const Field& field, void* instance)
{
    const std::size_t subjectLength = subject.size();
    // The subject grows into a path for messages, such as "Weapon.shot.speed" for a field of a
    // nested record, and is cut back to its old length afterwards.
    subject.append(subject.empty() ? "" : ".").append(field.name);
    field.operations->read(*this, node, field.locate(instance));
    subject.resize(subjectLength);
}

void Reader::Check(SourceLine where, const Class& type, void* instance)
{
    Complaints complaints;
    for (const auto& rule : type.rules) {
        try {
            rule(instance, complaints);
        } catch (const std::exception& error) {
            // A rule that trips over a value which is already reported has nothing to add.
            if (!errors.Any()) {
                complaints.emplace_back(error.what());
            }
        }
    }
    for (const std::string& complaint : complaints) {
        Error({.where = where}, complaint);
    }
}

const Class* Reader::ReadClass(const Node& name)
{
    const Class* type = Classes::Find(name.text);
    if (!type) {
        Error(name, fmt::format("no class is called {}", name.Spelling()));
    } else if (!type->create) {
        Error(name, fmt::format("{} is abstract", type->name));
        return nullptr;
    }
    return type;
}

std::unique_ptr<Described> Reader::ReadPolymorphic(const Node& node, const Wanted& wanted)
{
    if (node.IsNone()) {
        return nullptr;
    }
    const Node* className = node.IsScalar() ? &node : node.Find("class");
    // Without a `class`, the wanted type itself is tried, which works if it is registered and can
    // be created.
    const Class* type = className ? ReadClass(*className) : Classes::Find(wanted.type);
    if (!type || !type->create) {
        // A class name that was given but is no good has been reported by `ReadClass`.
        if (!className) {
            Error(node, fmt::format("'class' must say which kind of {} this is", TypeName(wanted.type)));
        }
        return nullptr;
    }
    std::unique_ptr<Described> value = type->Create();
    if (!wanted.accepts(*value)) {
        Error(node, fmt::format("{} is not a {}", type->name, TypeName(wanted.type)));
        return nullptr;
    }
    constexpr std::string_view kClass[] = {"class"};
    // A lone scalar is a class name without fields. An empty map at the same line stands in for
    // them, so that missing required fields are still reported.
    const Node noFields = node.IsScalar() ? Node::MakeMap(node.where) : Node();
    ReadFields(node.IsScalar() ? noFields : node, *value, kClass);
    // These rules run at once, while `Library` puts off those of assets and components until the
    // outermost load is done.
    Check(node.where, *type, AddressOf(*value));
    return value;
}

Tracked* Reader::Resolve(const Node& node, const Wanted& wanted)
{
    if (node.IsNone()) {
        return nullptr;
    }
    if (node.IsList()) {
        Mismatch(node, "a path or an identifier");
        return nullptr;
    }
    const std::string_view text = node.text;
    const std::size_t colon = text.find(':');
    // A map is an asset written in place. Text is split at its first colon: "props/door:Hinge"
    // looks up "props/door" and then selects "Hinge" from it.
    Tracked* found = node.IsMap() ? Content::GetLibrary().LoadInPlace(node, Classes::Find(wanted.type))
                                  : ResolveText(node, text.substr(0, colon));
    return found ? Select(node, *found, colon == text.npos ? "" : text.substr(colon + 1), wanted) : nullptr;
}

Tracked* Reader::ResolveText(const Node& node, std::string_view text)
{
    // These three openings mark a path through objects; any other text is an identifier.
    if (text.starts_with('.') || text.starts_with('/') || text.starts_with(kLevelPrefix)) {
        return FollowPath(node, text);
    }
    Library& library = Content::GetLibrary();
    if (!library.Has(text)) {
        Error(node, fmt::format("no asset or template is called '{}'", text));
        return nullptr;
    }
    return library.Load(text, node.where);
}

Object* Reader::FollowPath(const Node& node, std::string_view path)
{
    if (!holder) {
        Error(node, fmt::format("'{}' is a path, which only a component can follow", path));
        return nullptr;
    }
    // An object in a template gets no scene, so its paths have just the holder's transform to
    // start from.
    const Scene* scene = holder->IsTemplate() ? nullptr : holder->GetScene().Get();
    Transform* start = &holder->GetTransform();
    std::string steps(path);
    std::string within;
    if (path.starts_with(kLevelPrefix)) {
        // The search leaves the holder behind and begins in the level's scene. That is set only
        // while a scene is being built, and a template's component never gets it.
        scene = scene ? Content::GetLibrary().Level() : nullptr;
        start = nullptr;
        steps = path.substr(kLevelPrefix.size());
        within = scene ? " in " + scene->Id() : ", as there is no level";
    } else if (path.starts_with('/')) {
        // Such a path counts from the root of the file it was written in, not from the scene. With
        // a root distance of 2, two "../" go in front to climb there from the holder.
        for (int i = 0; i < node.rootDistance; ++i) {
            steps.insert(0, "../");
        }
    }
    Transform* found = FindByPath(scene, start, steps);
    if (!found) {
        Error(node, fmt::format("nothing is at '{}'{}", path, within));
    }
    return found ? &found->GetObject() : nullptr;
}

Tracked* Reader::Select(const Node& node, Tracked& found, std::string_view selector, const Wanted& wanted)
{
    Tracked* selected = Library::Select(found, selector, wanted);
    if (!selected) {
        Error(node, fmt::format("{} has no {}", node.Spelling(), selector.empty() ? TypeName(wanted.type) : selector));
    }
    return selected;
}

}  // namespace nightjar
