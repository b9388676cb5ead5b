#pragma once

#include "engine/content/class.h"
#include "engine/math/color.h"

#include <fmt/format.h>

namespace nightjar::inline Zantric::Helper {

/// A debug line 100 metres along +z, for `seconds`.
void DrawPointZ(Vec3 position, Color color, float seconds);
/// The same, upwards.
void DrawPointY(Vec3 position, Color color, float seconds);

/// Whether the class, or one that its description extends, has this name.
bool isThereInheritance(const Class& type, std::string_view typeName);

/// "{a : 1, b : 2, ", with no closing brace.
template <class Map>
std::string DictionaryToString(const Map& map)
{
    std::string text = "{";
    for (const auto& [key, value] : map) {
        text += fmt::format("{} : {}, ", key, value);
    }
    return text;
}

}  // namespace nightjar::inline Zantric::Helper
