#pragma once

#include "engine/scene/component.h"
#include "units/devices/ijammerable.h"

namespace nightjar {

/// Rides on the hero and switches off each device of its kinds that he comes near, until he has gone again. It knows
/// only the devices that were in the level when it started.
class JammerPerkBehaviour : public Component {
public:
    void Setup(int targetTypesMask, float radius);
    static bool HasTypeInMask(JammerableType targetType, int targetsMask);

    static void Describe(Type<JammerPerkBehaviour>& type);

private:
    friend class JammerPerk;

    void OnStart() override;
    void OnFrame() override;

    int targetsTypes = 0;
    float squaredSwithOffRadius = 0;  // square metres
    List<Ref<IJammerable>> allJammerables;
    Ref<Transform> playerTransform;
    List<Ref<IJammerable>> switchedOffDevices;
};

}  // namespace nightjar
