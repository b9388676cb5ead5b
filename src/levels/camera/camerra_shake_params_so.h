#pragma once

#include "engine/content/asset.h"

namespace nightjar {

/// How the camera shakes for one kind of blow. Times are seconds, and a vibrato is swings a second.
class CamerraShakeParamsSO : public Asset {
public:
    enum class Type { Kill, KillWeak, Death, Boss };

    static void Describe(nightjar::Type<CamerraShakeParamsSO>& described);

    Type type = Type::Kill;
    float rotationTime = 1;
    float rotationStrength = 1;  // degrees
    int rotationVibrato = 10;
    float rotationReturnTime = 0.3f;
    float positionTime = 1;
    float positionStrength = 1;  // metres
    int positionVibrato = 10;
    float positionReturnTime = 0.3f;
    bool isNeedPositionShake = false;
};

}  // namespace nightjar
