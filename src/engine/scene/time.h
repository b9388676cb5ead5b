#pragma once

#include "engine/base/service.h"

namespace nightjar {

/// The game's clock, in seconds. It moves only when the engine is told how long a frame took.
class Time : public Service<Time> {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A frame that took longer moves scaled time as if it had taken this long, which bounds the physics catch-up.
    static constexpr float kLongestFrame = 0.1f;

    /// The scaled length of this frame; during a physics step, of that step.
    static float Delta() { return Instance().inPhysicsStep ? kPhysicsStep : Instance().delta; }
    static float RealDelta() { return Instance().realDelta; }
    /// Since launch. Doubles, because a float loses whole frames after a few hours.
    static double Now() { return Instance().now; }
    static double RealNow() { return Instance().realNow; }
    static int Frame() { return Instance().frame; }

    /// Takes effect with the next frame, and survives scene loads.
    static void SetScale(float scale);
    static float Scale() { return Instance().scale; }

    static void SetTargetFrameRate(int framesPerSecond) { Instance().targetFrameRate = framesPerSecond; }
    static int TargetFrameRate() { return Instance().targetFrameRate; }

    static bool InPhysicsStep() { return Instance().inPhysicsStep; }
    /// How far this frame lies past the last physics step, from 0 to 1.
    static float PhysicsBlend() { return static_cast<float>(Instance().unsimulated / kPhysicsStep); }

    void BeginFrame(float realSeconds);
    /// Enters the next physics step if one is due; otherwise leaves the physics steps and returns false.
    bool NextPhysicsStep();

private:
    double now = 0;
    double realNow = 0;
    double unsimulated = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int frame = 0;
    int targetFrameRate = 60;
    bool inPhysicsStep = false;
};

}  // namespace nightjar
