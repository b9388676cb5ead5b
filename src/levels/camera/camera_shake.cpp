/*
 * Plays a shake preset on the camera's own transform, below the arm that CameraController2 moves,
 * so shaking and following don't overwrite each other. One sequence holds the shake and the way
 * back.
 */
#include "levels/camera/camera_shake.h"

#include "engine/render/camera.h"
#include "levels/camera/camera_controller2.h"

namespace nightjar {

NIGHTJAR_CLASS(CameraShake);

void CameraShake::Describe(Type<CameraShake>& type)
{
    type.Field("shakeParams", &CameraShake::shakeParams);
}

void CameraShake::OnWake()
{
    // The rig's instance must already exist when this wakes.
    cameraTransform = CameraController2::Instance()->cameraObj->GetTransform();
}

void CameraShake::ShakeCamera(CamerraShakeParamsSO::Type type)
{
    // If two presets share a kind, the first in the list is used.
    const auto preset = std::ranges::find_if(shakeParams, [type](const auto& one) { return one->type == type; });
    if (preset != shakeParams.end()) {
        ShakeCam(**preset);
    }
}

void CameraShake::ShakeCam(const CamerraShakeParamsSO& preset)
{
    sequence.Kill();
    const Shake turning{.strength = preset.rotationStrength, .swingsPerSecond = preset.rotationVibrato};
    sequence = Sequence::Create(this).Append(cameraTransform->ShakeRotation(turning, preset.rotationTime));
    if (preset.isNeedPositionShake) {
        const Shake moving{.strength = preset.positionStrength,
                           .swingsPerSecond = preset.positionVibrato,
                           .randomness = static_cast<float>(preset.positionVibrato)};
        sequence.Join(cameraTransform->ShakePosition(moving, preset.positionTime));
    }
    // The way back aims at a fixed rest pose, not at where the shake began, so cutting a shake
    // short leaves no lasting offset.
    sequence.Append(cameraTransform->TweenLocalRotation(Quat(), preset.rotationReturnTime))
        .Join(cameraTransform->TweenLocalPosition(Vec3(), preset.positionReturnTime));
}

}  // namespace nightjar
