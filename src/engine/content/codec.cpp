/*
 * Turns nodes of parsed content into values and back, for plain types, enums and polymorphic
 * records. A scalar read assigns its target just when the text fits; otherwise it reports a
 * mismatch and the earlier value, often a default, survives. Vectors, curves and gradients are
 * built from smaller reads through `ReadValue`, so a bad part is reported at its own node. The
 * writers produce shapes that the matching readers accept.
 */
#include "engine/content/codec.h"

#include "engine/text/number_text.h"
#include "engine/text/strings.h"

namespace nightjar {
namespace {

// The parser comes in as a function pointer, so that whole numbers and fractions share one body.
// Its empty result and a node that is no scalar end in the same mismatch.
template <class Number>
void ReadNumber(Reader& reader, const Node& node, Number& value, std::optional<Number> (*parse)(std::string_view),
                std::string_view expected)
{
    if (const auto number = node.IsScalar() ? parse(node.text) : std::nullopt) {
        value = *number;
    } else {
        reader.Mismatch(node, expected);
    }
}

// One number fills all axes: `2` read as a `Vec3` gives (2, 2, 2). `[1, 2]` for a `Vec3` is a
// mismatch that touches no axis. In a list of the right length a bad item is reported alone, and
// its axis keeps the value it had.
template <int Size>
void ReadVector(Reader& reader, const Node& node, glm::vec<Size, float>& value)
{
    const bool oneForAll = node.IsScalar() && ParseFloat(node.text);
    if (!oneForAll && (!node.IsList() || node.items.size() != Size)) {
        reader.Mismatch(node, fmt::format("a list of {} numbers", Size));
        return;
    }
    for (int axis = 0; axis < Size; ++axis) {
        ReadValue(reader, oneForAll ? node : node.items[axis], value[axis]);
    }
}

Node WriteNumbers(std::initializer_list<float> numbers)
{
    Node list = Node::MakeList();
    for (const float number : numbers) {
        list.items.push_back(WriteValue(number));
    }
    return list;
}

}  // namespace

void Codec<bool>::Read(Reader& reader, const Node& node, bool& value)
{
    // The comparison is exact, so `True` or `1` is a mismatch.
    if (node.text == "true" || node.text == "false") {
        value = node.text == "true";
    } else {
        reader.Mismatch(node, "true or false");
    }
}

Node Codec<bool>::Write(const bool& value)
{
    return Node::Scalar(value ? "true" : "false");
}

void Codec<int>::Read(Reader& reader, const Node& node, int& value)
{
    ReadNumber(reader, node, value, ParseInt, "a whole number");
}

Node Codec<int>::Write(const int& value)
{
    return Node::Scalar(ToText(value));
}

void Codec<float>::Read(Reader& reader, const Node& node, float& value)
{
    ReadNumber(reader, node, value, ParseFloat, "a number");
}

Node Codec<float>::Write(const float& value)
{
    return Node::Scalar(ToText(value));
}

void Codec<std::string>::Read(Reader& reader, const Node& node, std::string& value)
{
    if (node.IsScalar()) {
        value = node.text;
    } else {
        reader.Mismatch(node, "a text");
    }
}

Node Codec<std::string>::Write(const std::string& value)
{
    // Quoted, unlike the numbers and booleans above, which keeps the text `12` apart from the
    // number 12.
    return Node::Quoted(value);
}

void Codec<Vec2>::Read(Reader& reader, const Node& node, Vec2& value)
{
    ReadVector(reader, node, value);
}

Node Codec<Vec2>::Write(const Vec2& value)
{
    return WriteNumbers({value.x, value.y});
}

void Codec<Vec3>::Read(Reader& reader, const Node& node, Vec3& value)
{
    ReadVector(reader, node, value);
}

Node Codec<Vec3>::Write(const Vec3& value)
{
    return WriteNumbers({value.x, value.y, value.z});
}

void Codec<Vec4>::Read(Reader& reader, const Node& node, Vec4& value)
{
    ReadVector(reader, node, value);
}

Node Codec<Vec4>::Write(const Vec4& value)
{
    return WriteNumbers({value.x, value.y, value.z, value.w});
}

void Codec<Quat>::Read(Reader& reader, const Node& node, Quat& value)
{
    // Tested before `ReadVector`, which would take a single number for all three angles.
    if (!node.IsList()) {
        reader.Mismatch(node, "three angles");
        return;
    }
    Vec3 degrees;
    ReadVector(reader, node, degrees);
    value = FromEuler(degrees);
}

Node Codec<Quat>::Write(const Quat& value)
{
    return WriteValue(ToEuler(value));
}

void Codec<Color>::Read(Reader& reader, const Node& node, Color& value)
{
    if (const std::optional<Color> color = Color::FromHex(node.text)) {
        value = *color;
    } else if (node.IsList() && (node.items.size() == 3 || node.items.size() == 4)) {
        // With three channels the loop never reaches alpha, which then stays that of white. A
        // channel that cannot be read also keeps white's value, not the one `value` had before.
        value = Color::White;
        const std::array channels{&value.r, &value.g, &value.b, &value.a};
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            ReadValue(reader, node.items[i], *channels[i]);
        }
    } else {
        reader.Mismatch(node, "a colour such as \"#19c3b1\", in quotes");
    }
}

Node Codec<Color>::Write(const Color& value)
{
    return Node::Quoted(value.ToHex());
}

void Codec<Curve>::Read(Reader& reader, const Node& node, Curve& value)
{
    // The first item decides for the whole curve: `[[0, 1], [2, 3]]` has two numbers in it and
    // becomes a smooth curve, `[[0, 1, 0, 0], [2, 3, 0, 0]]` has four and gives exact keys. An
    // empty list counts as having no slopes.
    const bool hasSlopes = node.IsList() && !node.items.empty() && node.items.front().items.size() == 4;
    if (!hasSlopes) {
        std::vector<Vec2> points;
        ReadValue(reader, node, points);
        value = Curve::Smooth(points);
        return;
    }
    std::vector<Curve::Key> keys;
    for (const Node& item : node.items) {
        Vec4 key;
        ReadValue(reader, item, key);
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    value = Curve(std::move(keys));
}

Node Codec<Curve>::Write(const Curve& value)
{
    Node list = Node::MakeList();
    for (const Curve::Key& key : value.Keys()) {
        // Slopes are written even for a curve that was read as points, so reading it back takes
        // the branch with four numbers and does not work them out again.
        list.items.push_back(WriteNumbers({key.time, key.value, key.inSlope, key.outSlope}));
    }
    return list;
}

void Codec<Gradient>::Read(Reader& reader, const Node& node, Gradient& value)
{
    // The map puts the keys in order of time, however the file lists them: `{1: ..., 0: ...}`
    // yields the key at 0 first. Times that parse to the same number become one key.
    std::map<float, Color> colors;
    if (node.IsMap()) {
        ReadValue(reader, node, colors);
    } else {
        // `colors[0]` makes the entry before the read, so a single colour becomes the key at time
        // 0, and even a mismatch leaves a gradient of one key.
        ReadValue(reader, node, colors[0]);
    }
    std::vector<Gradient::Key> keys;
    keys.reserve(colors.size());
    for (const auto& [time, color] : colors) {
        keys.push_back({time, color});
    }
    value = Gradient(std::move(keys));
}

Node Codec<Gradient>::Write(const Gradient& value)
{
    std::map<float, Color> colors;
    for (const Gradient::Key& key : value.Keys()) {
        // Of several keys at the same time the last one is written, since the map holds one colour
        // for a time.
        colors[key.time] = key.color;
    }
    return WriteValue(colors);
}

int ReadEnum(Reader& reader, const Node& node, std::span<const Enumerator> enumerators, int fallback)
{
    if (node.IsList()) {
        // The fallback for items is 0, so an unknown name is reported and adds no flag. With flags
        // of 1 and 4, naming both gives 5; an empty list gives 0 and not `fallback`.
        int flags = 0;
        for (const Node& item : node.items) {
            flags |= ReadEnum(reader, item, enumerators, 0);
        }
        return flags;
    }
    // Numbers are accepted from a lenient reader alone. For others `number` stays empty, and an
    // empty optional equals no enumerator's value.
    const std::optional<int> number = reader.IsLenient() ? ParseInt(node.text) : std::nullopt;
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.name == node.text || enumerator.value == number) {
            return enumerator.value;
        }
        names.push_back(enumerator.name);
    }
    reader.Mismatch(node, "one of " + Join(names, ", "));
    return fallback;
}

std::unique_ptr<Described> CopyPolymorphic(const Described& original, const Remap& remap)
{
    // The original's own class makes the copy, so it has the full derived type although the caller
    // sees just `Described`.
    std::unique_ptr<Described> copy = original.GetClass().Create();
    CopyFields(original, *copy, remap);
    return copy;
}

Node WritePolymorphic(const Described& value)
{
    Node map = value.GetClass().WriteFields(AddressOf(value));
    // The fields alone do not tell which derived class they belong to, so its name goes in beside
    // them.
    map.Set("class", Node::Quoted(value.GetClass().name));
    return map;
}

}  // namespace nightjar
