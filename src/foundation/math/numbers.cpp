#include "foundation/math/numbers.h"

namespace nightjar::inline Zantric::FrameworkExtensions {
namespace {

constexpr float kFullTurn = 360;

/// Takes whole turns off an angle, just enough to bring it between the two.
void WrapAngle(float& angle, float low, float high)
{
    if (angle > high) {
        angle -= kFullTurn * std::ceil((angle - high) / kFullTurn);
    } else if (angle < low) {
        angle += kFullTurn * std::ceil((low - angle) / kFullTurn);
    }
}

}  // namespace

void To180Deg(float& angle)
{
    WrapAngle(angle, -179.99f, 180.01f);
}

void To360Deg(float& angle)
{
    WrapAngle(angle, 0, kFullTurn);
}

}  // namespace nightjar::inline Zantric::FrameworkExtensions
