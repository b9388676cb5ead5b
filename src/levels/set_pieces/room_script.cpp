/*
 * Draws a room as a box and the way through it as two lines, entry to centre to exit, each frame
 * while the debug lines are shown. OnAfterFrame has GetPoint turn the three cell numbers into
 * points, then scales, turns and lifts them with the box.
 */
#include "levels/set_pieces/room_script.h"

#include "engine/render/debug_lines.h"
#include "engine/scene/object.h"
#include "foundation/debug_draw/wire_shapes.h"

namespace nightjar {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 5;
constexpr float kDrawingHeight = 2.2f;  // clear of the walls

}  // namespace

NIGHTJAR_CLASS(RoomScript);

void RoomScript::Describe(Type<RoomScript>& type)
{
    type.Field("rotateBy", &RoomScript::rotateBy);
    type.Field("scale", &RoomScript::scale);
    type.Field("enter", &RoomScript::enter);
    type.Field("exit", &RoomScript::exit);
    type.Field("center", &RoomScript::center);
}

Vec2 RoomScript::GetPoint(int n)
{
    // The default `center` of -1 ends here and so gives (0, 0).
    if (n < 1 || n > kColumns * kRows) {
        return Vec2(0);
    }
    // Cell 14 is row 13 / 3 = 4 and column 13 % 3 = 1, hence (0, 1); cell 1 is (-0.5, -1).
    const int row = (n - 1) / kColumns;
    const int column = (n - 1) % kColumns;
    // The first and last rows keep out of the corners.
    const float reach = row == 0 || row == kRows - 1 ? 0.5f : 1;
    return {static_cast<float>(column - 1) * reach, static_cast<float>(row - 2) / 2};
}

void RoomScript::OnAfterFrame()
{
    if (!DebugLines::AreShown()) {
        return;
    }
    const Quat turn = GetTransform().Rotation() * AngleAxis(rotateBy, kUp);
    const Vec3 middle = GetTransform().Position() + kUp * kDrawingHeight;
    const auto place = [&](int cell) {
        const Vec2 point = GetPoint(cell);
        // Points run from -1 to 1, so half the size takes them to the walls.
        return middle + turn * (Vec3(point.x, 0, point.y) * scale / 2.0f);
    };
    WireShapes::DrawBox(middle, scale, Color::Blue, turn);
    DebugLines::Add(place(enter), place(center), Color::Yellow);
    DebugLines::Add(place(center), place(exit), Color::Yellow);
}

}  // namespace nightjar
