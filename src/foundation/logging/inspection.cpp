#include "foundation/logging/inspection.h"

#include "engine/render/debug_lines.h"

namespace nightjar::inline Zantric::Helper {
namespace {

constexpr float kMarkLength = 100;

}  // namespace

void DrawPointZ(Vec3 position, Color color, float seconds)
{
    DebugLines::Add(position, position + kForward * kMarkLength, color, seconds);
}

void DrawPointY(Vec3 position, Color color, float seconds)
{
    DebugLines::Add(position, position + kUp * kMarkLength, color, seconds);
}

bool isThereInheritance(const Class& type, std::string_view typeName)
{
    return type.name == typeName || (type.base && isThereInheritance(*type.base, typeName));
}

}  // namespace nightjar::inline Zantric::Helper
