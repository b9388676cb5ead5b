/*
 * Picks, at compile time, how a C++ type is read, written, copied and walked for references. The
 * free functions forward to the `Codec` of the type, and `kOperationsOn` wraps them behind untyped
 * pointers for code that knows a field by its address alone. Lists, maps, optionals and records
 * call the same free functions for their parts, so nested types need no code of their own. The
 * `Remap` is handed down through copies in this way, until a reference uses it to find its new
 * target.
 */
#pragma once

#include "engine/base/enum_names.h"
#include "engine/content/reader.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"

#include <array>
#include <map>
#include <optional>

namespace nightjar {

template <class T>
const Class& ClassOf();

/// How a field of type `V` is read from content and written out for inspection.
///
/// A specialisation has `Read` and `Write`. It adds `Copy` if assignment would not do, and `Walk` if it holds
/// references. A type with a `Describe` of its own needs none.
template <class V>
struct Codec;

// The primary `Codec` is declared without a body, so a type that has no specialisation fails to
// compile here.
template <class V>
void ReadValue(Reader& reader, const Node& node, V& value)
{
    Codec<V>::Read(reader, node, value);
}

template <class V>
Node WriteValue(const V& value)
{
    return Codec<V>::Write(value);
}

template <class V>
void CopyValue(const V& from, V& to, const Remap& remap)
{
    // The choice is made at compile time from whether this very call would compile. A `Copy` whose
    // parameters do not fit is therefore no error: the value is silently assigned instead.
    if constexpr (requires { Codec<V>::Copy(from, to, remap); }) {
        Codec<V>::Copy(from, to, remap);
    } else {
        to = from;
    }
}

template <class V>
void WalkValue(V& value, FieldWalker& walker, FieldWalker::Place place)
{
    // A codec without a fitting `Walk` is passed over, and the call does nothing.
    if constexpr (requires { Codec<V>::Walk(value, walker, place); }) {
        Codec<V>::Walk(value, walker, place);
    }
}

// The lambdas capture nothing, so the table can be a constant, one for each type. They cast the
// untyped pointer straight back to `V`, without a check: the address handed in must be that of a
// `V`, not of an object that merely contains or derives from one.
template <class V>
inline constexpr ValueOperations kOperationsOn{
    .read = [](Reader& reader, const Node& node, void* value) { ReadValue(reader, node, *static_cast<V*>(value)); },
    .write = [](const void* value) { return WriteValue(*static_cast<const V*>(value)); },
    .copy = [](const void* from, void* to,
               const Remap& remap) { CopyValue(*static_cast<const V*>(from), *static_cast<V*>(to), remap); },
    .walk = [](void* value, FieldWalker& walker,
               FieldWalker::Place place) { WalkValue(*static_cast<V*>(value), walker, place); },
};

/// Declares the codec of a plain value; its source file defines `Codec<V>::Read` and `Codec<V>::Write`.
#define NIGHTJAR_DECLARE_CODEC(V)                                                                                      \
    template <>                                                                                                        \
    struct Codec<V> {                                                                                                  \
        using Value = V;                                                                                               \
        static void Read(Reader& reader, const Node& node, Value& value);                                              \
        static Node Write(const Value& value);                                                                         \
    }

NIGHTJAR_DECLARE_CODEC(bool);
NIGHTJAR_DECLARE_CODEC(int);
NIGHTJAR_DECLARE_CODEC(float);
NIGHTJAR_DECLARE_CODEC(std::string);
NIGHTJAR_DECLARE_CODEC(Vec2);   // [x, y], or one number for all
NIGHTJAR_DECLARE_CODEC(Vec3);   // [x, y, z], or one number for all
NIGHTJAR_DECLARE_CODEC(Vec4);   // [x, y, z, w], or one number for all
NIGHTJAR_DECLARE_CODEC(Quat);   // Euler angles [x, y, z]
NIGHTJAR_DECLARE_CODEC(Color);  // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
NIGHTJAR_DECLARE_CODEC(Curve);  // smooth through [[time, value], ...], or [[time, value, inSlope, outSlope], ...]

NIGHTJAR_DECLARE_CODEC(Gradient);  // {time: colour, ...}, or one colour

/// Kept as it was written, for its holder to make sense of.
template <>
struct Codec<Node> {
    static void Read(Reader&, const Node& node, Node& value) { value = node; }
    static Node Write(const Node& value) { return value; }
};

// Works on plain `int`, so that one body outside the template serves all enums; the codec below
// casts on the way in and out.
int ReadEnum(Reader& reader, const Node& node, std::span<const Enumerator> enumerators, int fallback);

/// By name; a list of names sets several flags.
template <class Enum>
    requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static void Read(Reader& reader, const Node& node, Enum& value)
    {
        // The current value goes in as the fallback, so an unknown name leaves the field as it
        // was.
        value = static_cast<Enum>(ReadEnum(reader, node, EnumeratorsOf<Enum>(), static_cast<int>(value)));
    }

    static Node Write(Enum value)
    {
        const std::string_view name = NameOf(value);
        // A value that `NameOf` has no name for goes out as its number: flags 1 and 4 set together
        // are written as `5` unless an enumerator has that value. `enumerator` carries the number
        // in both cases.
        Node node = name.empty() ? WriteValue(static_cast<int>(value)) : Node::Quoted(std::string(name));
        node.enumerator = static_cast<int>(value);
        return node;
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Reader& reader, const Node& node, Ref<T>& value)
    {
        // A null from `Resolve`, or an object that is no `T`, leaves the reference empty rather
        // than at its old target.
        value = dynamic_cast<T*>(reader.Resolve(node, Wanted::Of<T>()));
    }

    static Node Write(const Ref<T>& value) { return value ? Node::Quoted(Target(value)->Whereabouts()) : Node(); }

    static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap)
    {
        // A target that was copied along is replaced by its copy, and any other is kept. If an
        // object and its child are copied together, a reference between them leads to the new
        // child, while one to a shared asset still leads to that asset.
        Tracked* copy = remap.CopyOf(from.GetIdentity());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }

    static void Walk(Ref<T>& value, FieldWalker& walker, FieldWalker::Place place)
    {
        // The walker's answer is stored back, so it can redirect or clear a reference. To leave it
        // alone it has to return the target it was given.
        value = dynamic_cast<T*>(walker.VisitReference(Target(value), place));
    }

private:
    // `T` may be an interface unrelated to `Tracked`, so the cast goes by the object's actual
    // type. An empty reference gives null.
    static Tracked* Target(const Ref<T>& value) { return dynamic_cast<Tracked*>(value.Get()); }
};

// An inherited `Describe` satisfies this too, so a derived class without its own is taken for a
// record.
template <class T>
concept HasDescription = requires { &T::Describe; };

/// A record held by value.
template <HasDescription T>
struct Codec<T> {
    static void Read(Reader& reader, const Node& node, T& value)
    {
        reader.ReadFields(node, ClassOf<T>(), &value);
        // Runs after the fields are read, as it is to judge the record as a whole.
        reader.Check(node.where, ClassOf<T>(), &value);
    }

    static Node Write(const T& value) { return ClassOf<T>().WriteFields(&value); }
    static void Copy(const T& from, T& to, const Remap& remap) { ClassOf<T>().CopyFields(&from, &to, remap); }

    // For records that do not derive from `Described` this constraint removes `Walk`, and
    // `WalkValue` then skips them instead of failing to compile.
    static void Walk(T& value, FieldWalker& walker, FieldWalker::Place place)
        requires std::derived_from<T, Described>
    {
        walker.VisitRecord(value, place);
    }
};

std::unique_ptr<Described> CopyPolymorphic(const Described& original, const Remap& remap);
Node WritePolymorphic(const Described& value);

/// A polymorphic record. `T` may be an interface; the classes that implement it derive from `Record` too.
template <class T>
struct Codec<std::unique_ptr<T>> {
    using Pointer = std::unique_ptr<T>;

    static void Read(Reader& reader, const Node& node, Pointer& value)
    {
        value = Cast(reader.ReadPolymorphic(node, Wanted::Of<T>()));
    }

    static Node Write(const Pointer& value) { return value ? WritePolymorphic(Whole(value)) : Node(); }

    static void Copy(const Pointer& from, Pointer& to, const Remap& remap)
    {
        // Makes a new object, since a `unique_ptr` cannot share its own. An empty source empties
        // the target.
        to = from ? Cast(CopyPolymorphic(Whole(from), remap)) : nullptr;
    }

    static void Walk(Pointer& value, FieldWalker& walker, FieldWalker::Place place)
    {
        if (value) {
            walker.VisitRecord(Whole(value), place);
        }
    }

private:
    // `value` must not be null. The cast goes from the interface to the whole object and throws
    // `std::bad_cast` if that is no `Described`.
    static Described& Whole(const Pointer& value) { return dynamic_cast<Described&>(*value); }
    static Pointer Cast(std::unique_ptr<Described> made) { return Pointer(dynamic_cast<T*>(made.release())); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(Reader& reader, const Node& node, std::optional<T>& value)
    {
        // Emptied first, so that `emplace` starts from a fresh `T` and nothing of the earlier
        // value shows through where the content leaves a field out. If the read then fails, the
        // optional holds that fresh `T` and is not empty.
        value.reset();
        if (!node.IsNone()) {
            ReadValue(reader, node, value.emplace());
        }
    }

    static Node Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Node(); }

    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap)
    {
        to.reset();
        // `CopyValue` needs an object to copy into, so one is made first; `T` must have a default
        // constructor.
        if (from) {
            CopyValue(*from, to.emplace(), remap);
        }
    }
};

/// What lists of any length and arrays of a fixed one have in common.
template <class Sequence>
struct SequenceCodec {
    static void Read(Reader& reader, const Node& node, Sequence& value)
    {
        // `Fit` does work inside the condition: it resizes a list that can grow, and merely
        // compares the size of an array. Two items for an array of three thus end in "a list of 3"
        // with the elements untouched. A node that is no list never gets as far as `Fit`, so the
        // old elements stay.
        if (!node.IsList()) {
            reader.Mismatch(node, "a list");
        } else if (!Fit(value, node.items.size())) {
            reader.Mismatch(node, "a list of " + std::to_string(value.size()));
        } else {
            for (std::size_t i = 0; i < value.size(); ++i) {
                ReadValue(reader, node.items[i], value[i]);
            }
        }
    }

    static Node Write(const Sequence& value)
    {
        Node list = Node::MakeList();
        for (const auto& item : value) {
            list.items.push_back(WriteValue(item));
        }
        return list;
    }

    static void Copy(const Sequence& from, Sequence& to, const Remap& remap)
    {
        // Gives `to[i]` something to refer to. `from` and `to` must be different objects, as this
        // empties `to` before anything is copied.
        Fit(to, from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            CopyValue(from[i], to[i], remap);
        }
    }

    static void Walk(Sequence& value, FieldWalker& walker, FieldWalker::Place place)
    {
        // `place` is a copy, so the caller's index is not disturbed. The innermost sequence sets
        // the index last: item 2 of the inner list at 1 is visited with index 2.
        for (place.index = 0; auto& item : value) {
            WalkValue(item, walker, place);
            ++place.index;
        }
    }

private:
    static bool Fit(Sequence& value, std::size_t size)
    {
        if constexpr (requires { value.resize(size); }) {
            // `resize` alone would keep the old elements: a list of five cut to three would still
            // hold the first three, and reading over them would mix old fields with new. Clearing
            // makes all elements fresh.
            value.clear();
            value.resize(size);
        }
        return value.size() == size;
    }
};

template <class T>
struct Codec<List<T>> : SequenceCodec<List<T>> {};

template <class T>
struct Codec<std::vector<T>> : SequenceCodec<std::vector<T>> {};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : SequenceCodec<std::array<T, Size>> {};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;

    static void Read(Reader& reader, const Node& node, Map& value)
    {
        if (!node.IsMap()) {
            reader.Mismatch(node, "a map");
            return;
        }
        // Cleared after the check of the kind, so that a node that is no map leaves the entries
        // alone.
        value.clear();
        for (const Node& entry : node.items) {
            // An entry's key is bare text, so it is wrapped in a node for the ordinary codec of
            // `Key` to read: `0.5` becomes a float in a map by time. It takes the entry's
            // position, so a bad key is reported at the right line.
            Node keyNode = Node::Scalar(entry.key, entry.where);
            keyNode.rootDistance = entry.rootDistance;
            // The braces give a key that cannot be read a definite value, 0 for a number.
            Key key{};
            ReadValue(reader, keyNode, key);
            ReadValue(reader, entry, value[key]);
        }
    }

    static Node Write(const Map& value)
    {
        Node map = Node::MakeMap();
        for (const auto& [key, item] : value) {
            // Just the text of the written key is used, so `Key` must be a type that writes a
            // scalar.
            map.Set(WriteValue(key).text, WriteValue(item));
        }
        return map;
    }

    static void Copy(const Map& from, Map& to, const Remap& remap)
    {
        to.clear();
        for (const auto& [key, item] : from) {
            // Keys inside a map are constant, so the key is copied on its own first, with `remap`
            // applied, and then used to make the entry.
            Key copiedKey{};
            CopyValue(key, copiedKey, remap);
            CopyValue(item, to[copiedKey], remap);
        }
    }
};

}  // namespace nightjar
