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
    // The class itself, then so many of its bases; the runtime's own classes are never worth asking about.
    constexpr int kMostBases = 7;
    const Class* asked = &type;
    for (int bases = 0; asked && bases <= kMostBases; ++bases, asked = asked->base) {
        if (bases > 0 && asked->name.find("System.") != std::string::npos) {
            return false;
        }
        if (asked->name == typeName) {
            return true;
        }
    }
    return false;
}

}  // namespace nightjar::inline Zantric::Helper
