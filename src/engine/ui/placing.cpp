/*
 * Reads and writes the interface's placement values as content. A list is taken as numbers, and
 * other text as a name in one preset table that serves both spots and anchors; insets take numbers
 * alone. Writing gives numbers and never a preset's name, in the order in which the readers take
 * them.
 */
#include "engine/ui/placing.h"

namespace nightjar {
namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

constexpr Preset kPresets[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"TopEdge", {{0, 1}, {1, 1}}},
    {"MiddleRow", {{0, 0.5f}, {1, 0.5f}}},
    {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},
    {"MiddleColumn", {{0.5f, 0}, {0.5f, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
};

const Anchors* FindPreset(std::string_view name)
{
    // The projection compares names alone, exactly and with regard to case. The result points into
    // the constant table, so it stays valid for the whole run.
    const auto* found = std::ranges::find(kPresets, name, &Preset::name);
    return found == std::end(kPresets) ? nullptr : &found->anchors;
}

/// Reads four numbers as two pairs, and fewer as one pair that serves as both.
void ReadPairs(Reader& reader, const Node& node, Vec2& first, Vec2& second)
{
    if (node.IsList() && node.items.size() > 2) {
        // [1, 2, 3, 4] gives (1, 2) and (3, 4), while [1, 2] gives (1, 2) twice.
        Vec4 numbers;
        ReadValue(reader, node, numbers);
        first = {numbers.x, numbers.y};
        second = {numbers.z, numbers.w};
    } else {
        ReadValue(reader, node, first);
        second = first;
    }
}

}  // namespace

void Codec<Spot>::Read(Reader& reader, const Node& node, Spot& value)
{
    if (node.IsList()) {
        ReadValue(reader, node, value.share);
    } else if (const Anchors* preset = FindPreset(node.text); preset && preset->min == preset->max) {
        // A spot is one point, so a preset counts only if its two corners coincide. Top holds
        // (0.5, 1) twice and passes; TopEdge runs from (0, 1) to (1, 1) and ends in the mismatch
        // below.
        value.share = preset->min;
    } else {
        reader.Mismatch(node, "[x, y] or a spot such as Center, Top or BottomLeft");
    }
}

Node Codec<Spot>::Write(const Spot& value)
{
    return WriteValue(value.share);
}

void Codec<Anchors>::Read(Reader& reader, const Node& node, Anchors& value)
{
    if (node.IsList()) {
        ReadPairs(reader, node, value.min, value.max);
    } else if (const Anchors* preset = FindPreset(node.text)) {
        value = *preset;
    } else {
        reader.Mismatch(node, "[x, y], [left, bottom, right, top] or an anchor such as Center, TopEdge or Fill");
    }
}

Node Codec<Anchors>::Write(const Anchors& value)
{
    // Four numbers even for a single point, with min first as ReadPairs expects.
    return WriteValue(Vec4(value.min, value.max));
}

void Codec<Insets>::Read(Reader& reader, const Node& node, Insets& value)
{
    ReadPairs(reader, node, value.low, value.high);
}

Node Codec<Insets>::Write(const Insets& value)
{
    return WriteValue(Vec4(value.low, value.high));
}

}  // namespace nightjar
