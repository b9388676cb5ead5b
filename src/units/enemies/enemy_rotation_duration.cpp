/*
 * Offers two timings for a turn: one grows with the angle, the other ignores its arguments and
 * returns a set duration.
 */
#include "units/enemies/enemy_rotation_duration.h"

#include "engine/content/type.h"

namespace nightjar {
namespace {

constexpr float kShareInPanic = 0.33f;

}  // namespace

NIGHTJAR_CLASS(SimpleEnemyRotationDuration);
NIGHTJAR_CLASS(ShildedEnemyRotationDuration);

float SimpleEnemyRotationDuration::GetRotationDuration(float dAng, float heardRotationSpeed,
                                                       float heardFirstRotationSpeedK, bool atPanic) const
{
    // Needs a speed other than 0. With 90 degrees, speed 180 and factor 1 it gives 0.5 seconds, or
    // 0.165 in panic.
    return dAng / heardRotationSpeed * heardFirstRotationSpeedK * (atPanic ? kShareInPanic : 1);
}

void ShildedEnemyRotationDuration::Describe(Type<ShildedEnemyRotationDuration>& type)
{
    type.Field("rotationDuration", &ShildedEnemyRotationDuration::rotationDuration);
}

}  // namespace nightjar
