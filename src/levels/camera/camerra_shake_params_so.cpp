/*
 * Names the fields of a shake preset for content; CameraShake picks a preset by its kind and plays
 * it.
 */
#include "levels/camera/camerra_shake_params_so.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(CamerraShakeParamsSO);

// The namespace is spelled out because the nested enum Type hides the template inside this class.
void CamerraShakeParamsSO::Describe(nightjar::Type<CamerraShakeParamsSO>& described)
{
    described.Field("type", &CamerraShakeParamsSO::type);
    described.Field("rotationTime", &CamerraShakeParamsSO::rotationTime);
    described.Field("rotationStrength", &CamerraShakeParamsSO::rotationStrength);
    described.Field("rotationVibrato", &CamerraShakeParamsSO::rotationVibrato);
    described.Field("rotationReturnTime", &CamerraShakeParamsSO::rotationReturnTime);
    described.Field("positionTime", &CamerraShakeParamsSO::positionTime);
    described.Field("positionStrength", &CamerraShakeParamsSO::positionStrength);
    described.Field("positionVibrato", &CamerraShakeParamsSO::positionVibrato);
    described.Field("positionReturnTime", &CamerraShakeParamsSO::positionReturnTime);
    // When false, the position's time, strength and vibrato go unused, but positionReturnTime
    // still counts.
    described.Field("isNeedPositionShake", &CamerraShakeParamsSO::isNeedPositionShake);
}

}  // namespace nightjar
