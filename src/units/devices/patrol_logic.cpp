/*
 * Moves an object between two points or along a wave, easing in and out as its power changes.
 * Everything runs on a scaled time step instead of the frame's own: the travel, the wave's clock
 * and the pause at each end. So a loss of power freezes a pause too, and it resumes where it
 * stopped.
 */
#include "units/devices/patrol_logic.h"

#include "engine/render/debug_lines.h"
#include "engine/scene/time.h"
#include "foundation/math/geometry.h"
#include "levels/flow/level_start_functions.h"

namespace nightjar {

NIGHTJAR_CLASS(PatrolLogic);

void PatrolLogic::Describe(Type<PatrolLogic>& type)
{
    type.Field("wave", &PatrolLogic::wave);
    type.Field("speed", &PatrolLogic::speed);
    type.Field("amplitude", &PatrolLogic::amplitude);
    type.Field("pauseTime", &PatrolLogic::pauseTime);
    type.Field("movePoint", &PatrolLogic::movePoint);
    type.Field("active", &PatrolLogic::active);
    type.Rule([](const PatrolLogic& mover, Complaints& complaints) {
        if (!mover.wave && !mover.movePoint) {
            complaints.push_back("a mover that is no wave needs a movePoint");
        }
        if (mover.speed <= 0 || (mover.wave && mover.amplitude <= 0)) {
            complaints.push_back("speed, and a wave's amplitude, must be above 0");
        }
    });
}

void PatrolLogic::OnWake()
{
    // World positions, taken once: a movePoint that later moves, even as a child of this object,
    // doesn't shift the route.
    pos0 = GetTransform().Position();
    pos1 = movePoint ? movePoint->Position() : pos0;
}

void PatrolLogic::PowerOff()
{
    active = false;
    activatedPercentage = 0;
}

void PatrolLogic::PowerOn()
{
    active = true;
    activatedPercentage = 0;
}

void PatrolLogic::OnFrame()
{
    if (!LevelStartFunctions::Instance()->GameplayStarted()) {
        return;
    }
    activatedPercentage = activatedPercentage < 1 ? activatedPercentage + Time::Delta() / activateTime : 1;
    // A frame of 0.02 s halfway through the change gives a step of 0.01 s in either direction.
    // Once the change has settled at 1, the step is the whole frame with power and 0 without.
    const float step = Time::Delta() * (active ? activatedPercentage : 1 - activatedPercentage);
    if (waiting) {
        waitTimer -= step;
        waiting = waitTimer >= 0;
    } else if (wave) {
        waveTimer += step;
        const float half = amplitude / 2;
        // Reckoned from pos0 each time rather than added to the last position, so no error builds
        // up.
        GetTransform().SetPosition(pos0 + GetTransform().Forward() * Helper::WaveSin(waveTimer, 0, half, speed / half));
    } else {
        MoveToAndFro(step);
    }
}

void PatrolLogic::OnAfterFrame()
{
    // For whoever lays out the level: the whole way it travels.
    if (!DebugLines::AreShown()) {
        return;
    }
    if (wave) {
        const Vec3 half = GetTransform().Forward() * (amplitude / 2);
        DebugLines::Add(pos0 - half, pos0 + half, Color::Yellow);
    } else {
        DebugLines::Add(pos0, pos1, Color::Yellow);
    }
}

void PatrolLogic::MoveToAndFro(float step)
{
    const Vec3 way = (forward ? pos1 : pos0) - GetTransform().Position();
    // Turns round when less than one step is left, such as 0.04 m at a speed of 2 and a step of
    // 0.02 s, so it can't overshoot. As `forward` starts as false, the first target is pos0
    // itself: the mover begins with a pause there, then sets off for pos1.
    if (Length(way) < speed * step) {
        waiting = true;
        waitTimer = pauseTime;
        forward = !forward;
        return;
    }
    GetTransform().Move(Normalized(way) * speed * step);
}

}  // namespace nightjar
