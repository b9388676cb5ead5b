/*
 * Produces a number that moves with time, in a straight line or along a sine. `Init` must run
 * before `Advance`, since it derives the speed or the wave's shape from the range. Each step first
 * lets the cycle type react to the number left by the step before, and then moves.
 */
#include "services/motion/float_generator.h"

#include "engine/content/type.h"

namespace nightjar {

void FloatGenerator::Describe(Type<FloatGenerator>& type)
{
    type.Field("relative", &FloatGenerator::relative);
    type.Field("changeType", &FloatGenerator::changeType);
    type.Field("cycleType", &FloatGenerator::cycleType);
    type.Field("amplitude", &FloatGenerator::amplitude);
    type.Field("startPoint", &FloatGenerator::startPoint);
    type.Field("endPoint", &FloatGenerator::endPoint);
    type.Field("duration", &FloatGenerator::duration).Required();
    type.Rule([](const FloatGenerator& generator, Complaints& complaints) {
        if (generator.duration <= 0) {
            complaints.emplace_back("duration must be above 0");
        }
    });
}

void FloatGenerator::Init(float current)
{
    if (relative) {
        cur0 = current;
        // A `current` of 10 with an amplitude of 4 gives the range 8 to 12.
        startPoint = current - amplitude * 0.5f;
        endPoint = current + amplitude * 0.5f;
    }
    direction = 1;
    if (changeType == ChangeType::Linear) {
        number = startPoint;
        linearSpeed = (endPoint - startPoint) / duration;
        return;
    }
    waveTimer = 0;
    waveAverage = (endPoint + startPoint) * 0.5f;
    waveAmplitude = (endPoint - startPoint) * 0.5f;
    // Makes one whole wave last `duration`. With 4 seconds this is 0.5, so after 1 second the sine
    // is at its peak and the number at `endPoint`.
    waveFrequency = 2 / duration;
    number = waveAverage;
}

void FloatGenerator::Advance(float delta)
{
    UpdateDirection();
    if (direction == 0) {
        return;
    }
    if (changeType == ChangeType::Linear) {
        number += linearSpeed * delta * direction;
    } else {
        waveTimer += direction * delta;
        number = waveAverage + waveAmplitude * std::sin(kPi * waveFrequency * waveTimer);
    }
}

void FloatGenerator::UpdateDirection()
{
    const bool pastEnd = number > endPoint;
    if (cycleType == CycleType::Once && pastEnd) {
        number = endPoint;
        direction = 0;
    } else if (cycleType == CycleType::PingPong && (direction > 0 ? pastEnd : number < startPoint)) {
        direction = -direction;
    } else if (cycleType == CycleType::Repeat && pastEnd) {
        // `cur0` rebuilds the same relative range. A fixed range ignores it.
        Init(cur0);
    }
}

}  // namespace nightjar
