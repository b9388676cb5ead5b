/*
 * Plays the preset for a kind of blow as a routine: the camera closes in, the time scale ramps
 * down and holds, then both go back. The ramps start and end at GameplayFlow::timeScaleDefault,
 * whatever the scale was when the blow fell.
 */
#include "levels/camera/slow_mo_effect.h"

#include "engine/content/type.h"
#include "engine/scene/time.h"
#include "levels/camera/camera_controller2.h"
#include "levels/flow/gameplay_flow.h"

namespace nightjar {

namespace {

constexpr float kRampStep = 0.01f;  // real seconds
constexpr float kZoomBackSpeed = 0.03f;

void SetPace(float timeScale)
{
    const bool paused = Time::Scale() == 0;
    if (!paused) {
        Time::SetScale(timeScale);
    }
}

Routine Ramp(float from, float to, float seconds)
{
    const double start = Time::RealNow();
    while (Time::RealNow() < start + seconds) {
        // Halfway through a ramp from 1.1 to 0.5 this sets 0.8.
        SetPace(Lerp(from, to, static_cast<float>(Time::RealNow() - start) / seconds));
        co_await RealSeconds(kRampStep);
    }
    // The loop stops on time, often a little short of the target, so the exact value is set here.
    // With seconds at 0 the loop body is skipped and nothing is divided by it.
    SetPace(to);
}

Routine SlowMo(Ref<SlowMoAnimSO> preset)
{
    CameraController2::Instance()->ChangeCamDistance(preset->cameraZoom, preset->cameraSpeed);
    co_await Ramp(GameplayFlow::timeScaleDefault, preset->targetSlowMo, preset->timeToScaleDown);
    co_await RealSeconds(preset->timeInSlowMo);
    CameraController2::Instance()->ResetCamDistance(kZoomBackSpeed);
    co_await Ramp(preset->targetSlowMo, GameplayFlow::timeScaleDefault, preset->timeToScaleUp);
}

}  // namespace

NIGHTJAR_CLASS(SlowMoEffect);

void SlowMoEffect::Describe(Type<SlowMoEffect>& type)
{
    type.Field("slowMoAnims", &SlowMoEffect::slowMoAnims);
    type.Method("StopSlowMo", &SlowMoEffect::StopSlowMo);
}

void SlowMoEffect::RunSlowMo(SlowMoAnimSO::Type type)
{
    // The first preset of a kind wins; a second of the same kind is not reached.
    const auto preset = std::ranges::find_if(slowMoAnims, [type](const auto& one) { return one->type == type; });
    if (preset != slowMoAnims.end()) {
        StartRoutine(SlowMo(*preset));
    }
}

void SlowMoEffect::StopSlowMo()
{
    StopRoutines();
    Time::SetScale(GameplayFlow::timeScaleDefault);
}

}  // namespace nightjar
