#pragma once

#include "engine/content/asset.h"

namespace nightjar {

/// How time slows for one kind of blow. Times are real seconds.
class SlowMoAnimSO : public Asset {
public:
    enum class Type { Regular, MultiKill, Boss };

    static void Describe(nightjar::Type<SlowMoAnimSO>& described);

    Type type = Type::Regular;
    float targetSlowMo = 0.5f;  // the time scale
    float timeToScaleDown = 0.3f;
    float timeInSlowMo = 1;
    float timeToScaleUp = 1;
    float cameraZoom = 0.5f;  // the camera's distance meanwhile
    float cameraSpeed = 0.02f;
};

}  // namespace nightjar
