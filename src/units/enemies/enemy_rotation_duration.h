#pragma once

#include "engine/content/described.h"

namespace nightjar {

/// How long an enemy takes to turn towards something that he has noticed.
class EnemyRotationDuration : public Record {
public:
    /// Seconds, for a turn of `dAng` degrees.
    virtual float GetRotationDuration(float dAng, float heardRotationSpeed, float heardFirstRotationSpeedK,
                                      bool atPanic) const = 0;
};

/// The further he has to turn, the longer it takes.
class SimpleEnemyRotationDuration : public EnemyRotationDuration {
public:
    float GetRotationDuration(float dAng, float heardRotationSpeed, float heardFirstRotationSpeedK,
                              bool atPanic) const override;
};

/// A shield is brought round in the same time from any side.
class ShildedEnemyRotationDuration : public EnemyRotationDuration {
public:
    float GetRotationDuration(float, float, float, bool) const override { return rotationDuration; }

    static void Describe(Type<ShildedEnemyRotationDuration>& type);

private:
    float rotationDuration = 0.35f;  // seconds
};

}  // namespace nightjar
