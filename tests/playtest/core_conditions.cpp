// The conditions that need nothing but the engine's core.

#include "engine/content/json.h"
#include "engine/content/yaml.h"
#include "engine/text/number_text.h"
#include "playtest/object_paths.h"
#include "playtest/vocabulary.h"

#include <nlohmann/json.hpp>

namespace nightjar::playtest {
namespace {

// The tolerance is absolute, whatever the size of the numbers: a wanted 0.333 matches an actual
// 0.3333, which is 0.0003 away, while 0.33 is 0.0033 away and does not.
constexpr float kTolerance = 1e-3f;

// The two sides are not interchangeable. A map needs only the entries that are wanted, so {a: 1,
// b: 2} matches a wanted {a: 1} but not the other way round, and this holds at each depth. Lists
// must agree in length and order.
bool Matches(const Node& actual, const Node& wanted)
{
    if (actual.kind != wanted.kind) {
        return false;
    }
    if (actual.IsMap()) {
        return std::ranges::all_of(wanted.items, [&](const Node& entry) {
            const Node* found = actual.Find(entry.key);
            return found && Matches(*found, entry);
        });
    }
    if (actual.IsList()) {
        return std::ranges::equal(actual.items, wanted.items, Matches);
    }
    // Quoted text in the actual value is never taken for a number, so a quoted 1.0 differs from a
    // wanted 1, while a bare 1.0 equals it. If either side is no number, the spelling decides.
    const std::optional<double> actualNumber = actual.quoted ? std::nullopt : ParseFloat(actual.text);
    const std::optional<double> wantedNumber = ParseFloat(wanted.text);
    if (!actualNumber || !wantedNumber) {
        return actual.text == wanted.text;
    }
    // Large integers that differ can be the same float.
    if (ParseInt(actual.text) && ParseInt(wanted.text)) {
        return ParseInt(actual.text) == ParseInt(wanted.text);
    }
    return std::abs(*actualNumber - *wantedNumber) <= kTolerance;
}

Finding Compare(const Node& actual, const Node& wanted)
{
    return {Matches(actual, wanted), "it is " + (actual.IsScalar() ? actual.Spelling() : ToJsonValue(actual).dump())};
}

/// A list, a map or nothing is written as in content.
Node TakeValue(Words& words)
{
    // This has to come before the general `Take`, which would turn the word into a scalar with the
    // text "null" instead of a node that holds nothing.
    if (words.TakeIf("null")) {
        return {};
    }
    const std::string text = words.Take("the value");
    if (!text.starts_with('[') && !text.starts_with('{')) {
        return Node::Scalar(text);
    }
    ContentErrors errors;
    const std::optional<Node> value = ParseYaml(text, "the value", errors);
    if (!value) {
        throw Failure(errors.Lines().front());
    }
    return *value;
}

Condition ObjectIsActive(Driver&, Words& words)
{
    // The path is read once, but the objects are looked up at each check, so the condition can
    // come true for an object that appears later. Where several share the path, one active object
    // is enough.
    return [path = words.Take("the object")]() -> Finding {
        const std::vector<Object*> matches = ObjectsAt(path);
        if (matches.empty()) {
            return {false, "there is no such object"};
        }
        const bool active = std::ranges::any_of(matches, &Object::IsActive);
        return {active, active ? "it is active" : "it is inactive"};
    };
}

Condition PreferenceIs(Driver&, Words& words)
{
    const std::string key = words.Take("the key");
    // An empty node stands for `absent`; it is what makes a failed lookup below count as a
    // success.
    const Node wanted = words.TakeIf("absent") ? Node() : Node::Scalar(words.Take("the value"));
    return [key, wanted]() -> Finding {
        const auto found = Preferences::All().find(key);
        if (found == Preferences::All().end()) {
            return {wanted.IsNone(), "it is absent"};
        }
        const Node actual = std::visit([](const auto& value) { return WriteValue(value); }, found->second);
        return Compare(actual, wanted);
    };
}

Condition FieldIs(Driver&, Words& words)
{
    const std::string path = words.Take("the object");
    const std::vector<std::string> names = Split(words.Take("Class.field"), '.');
    // Class and field are checked while the line is read, so a misspelt name fails at once and
    // does not pass for a condition not yet met.
    const Class* type = Classes::Find(names.front());
    if (!type || names.size() != 2 || !type->FindField(names.back())) {
        throw Failure(fmt::format("no class describes a field {}", Join(names, ".")));
    }
    // The captures are evaluated here, so the wanted value is consumed with the rest of the line
    // and not at the first check.
    return [path, type, name = names.back(), wanted = TakeValue(words)]() -> Finding {
        if (ObjectsAt(path).empty()) {
            return {false, "there is no such object"};
        }
        for (Component* component : ObjectAt(path).Components()) {
            // A component of a derived class counts too. The first one that fits decides, and any
            // further ones on the object are not compared.
            if (component->GetClass().IsA(*type)) {
                const Field& field = *component->GetClass().FindField(name);
                const Node actual = field.operations->write(field.locate(AddressOf(*component)));
                return Compare(actual, wanted);
            }
        }
        return {false, "the object has no " + type->name};
    };
}

Condition HasQuit(Driver&, Words&)
{
    return [] { return Finding{Program::IsQuitting(), Program::IsQuitting() ? "it has quit" : "it is running"}; };
}

const Conditions kConditions{{"object", ObjectIsActive}, {"pref", PreferenceIs}, {"field", FieldIs}, {"quit", HasQuit}};

}  // namespace
}  // namespace nightjar::playtest
