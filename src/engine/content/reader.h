#pragma once

#include "engine/content/class.h"
#include "engine/content/content_errors.h"

#include <span>
#include <string_view>

namespace nightjar {

class Object;

/// What a field can hold, with the type erased.
struct Wanted {
    template <class T>
    static Wanted Of()
    {
        return {typeid(T), [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }};
    }

    const std::type_info& type;
    bool (*accepts)(Tracked&);
};

/// Reads nodes into values. It never stops at an error: it reports it with the field's path and goes on.
class Reader {
public:
    /// `subject` opens each message. `holder` is the object from which paths start, if the values are a component's.
    Reader(ContentErrors& errors, std::string subject, Object* holder = nullptr);

    /// For records that programs write, not people: unknown fields are skipped, and enumerators may be numbers.
    void BeLenient() { lenient = true; }
    bool IsLenient() const { return lenient; }

    void Error(const Node& at, std::string_view message);
    /// Reports that `node` is not what was `expected`, quoting it.
    void Mismatch(const Node& node, std::string_view expected);

    /// Reads a map into the fields of `instance`. Fields that it leaves out keep their values, and so do those of the
    /// `leftOut` keys, which the map is read as if it lacked.
    void ReadFields(const Node& node, const Class& type, void* instance,
                    std::span<const std::string_view> leftOut = {});
    void ReadFields(const Node& node, Described& instance, std::span<const std::string_view> leftOut = {});
    /// Applies the class's authoring rules.
    void Check(SourceLine where, const Class& type, void* instance);

    /// The class of this name, if instances of it can be made; otherwise null, and an error.
    const Class* ReadClass(const Node& name);
    /// Reads `Name` or `{class: Name, ...}`. Null for none and after an error.
    std::unique_ptr<Described> ReadPolymorphic(const Node& node, const Wanted& wanted);
    /// Follows a path or a content identifier, or makes the asset written in place. Null for none and after an error.
    Tracked* Resolve(const Node& node, const Wanted& wanted);

private:
    void ReadField(const Node& node, const Field& field, void* instance);
    Tracked* ResolveText(const Node& node, std::string_view text);
    Object* FollowPath(const Node& node, std::string_view path);
    Tracked* Select(const Node& node, Tracked& found, std::string_view selector, const Wanted& wanted);

    ContentErrors& errors;
    std::string subject;
    Object* holder;
    bool lenient = false;
};

}  // namespace nightjar
