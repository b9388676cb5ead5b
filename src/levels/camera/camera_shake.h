#pragma once

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "levels/camera/camerra_shake_params_so.h"

namespace nightjar {

/// Shakes the camera at the end of its arm, and brings it back to rest. A new shake cuts the last one short.
class CameraShake : public Component {
public:
    /// Does nothing for a kind without a preset.
    void ShakeCamera(CamerraShakeParamsSO::Type type);

    static void Describe(Type<CameraShake>& type);

private:
    void OnWake() override;

    void ShakeCam(const CamerraShakeParamsSO& preset);

    List<Ref<CamerraShakeParamsSO>> shakeParams;
    Sequence sequence;
    Ref<Transform> cameraTransform;
};

}  // namespace nightjar
