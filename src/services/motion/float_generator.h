#pragma once

#include "engine/content/described.h"

namespace nightjar {

/// A number that climbs through a range or swings within it. The range must ascend.
///
/// It looks at the range's ends before it steps, so it may pass one by a step before it turns, stops or starts over.
class FloatGenerator {
public:
    enum class ChangeType { Linear, Wave };
    enum class CycleType { Once, PingPong, Repeat, Unbound };

    /// `current` is the middle of a relative range.
    void Init(float current);
    void Advance(float delta);
    float Number() const { return number; }

    static void Describe(Type<FloatGenerator>& type);

private:
    void UpdateDirection();

    bool relative = false;
    ChangeType changeType = ChangeType::Linear;
    CycleType cycleType = CycleType::Repeat;
    float amplitude = 0;  // the width of a relative range
    float startPoint = 0;
    float endPoint = 0;
    float duration = 0;  // seconds from start to end, or of one whole wave

    float number = 0;
    float cur0 = 0;
    float direction = 1;  // -1 backwards, 0 stopped
    float linearSpeed = 0;
    float waveTimer = 0;
    float waveAverage = 0;
    float waveAmplitude = 0;
    float waveFrequency = 0;
};

}  // namespace nightjar
