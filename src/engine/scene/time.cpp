/*
 * Advances real and scaled time once a frame and pays out the scaled time in fixed physics steps.
 * After BeginFrame, NextPhysicsStep is to be called until it returns false, which also switches
 * Delta back to the frame's length.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace nightjar {
namespace {

constexpr double kStepTolerance = 1e-7;  // seconds; two frames of 0.01 must make a step

}  // namespace

void Time::SetScale(float scale)
{
    Instance().scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float realSeconds)
{
    ++frame;
    realDelta = realSeconds;
    // Capped before scaling: a frame of 0.25 s at scale 0.5 moves scaled time by 0.05 s.
    delta = std::min(realSeconds, kLongestFrame) * scale;
    realNow += realDelta;
    now += delta;
    unsimulated += delta;
}

bool Time::NextPhysicsStep()
{
    inPhysicsStep = unsimulated + kStepTolerance >= kPhysicsStep;
    if (inPhysicsStep) {
        // The tolerance can grant a step slightly early, which would otherwise leave a negative
        // remainder.
        unsimulated = std::max(0.0, unsimulated - kPhysicsStep);
    }
    return inPhysicsStep;
}

}  // namespace nightjar
