#pragma once

#include "units/tuning/data_provider.h"

namespace nightjar {

/// How keenly a guard investigates. Distances are in metres, times in seconds and turning speeds in degrees a second.
class WanderingModData : public HearAlertModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<WanderingModData>& type);

    float hearingRangeAdditional = 0;
    float heardRotationSpeed = 0;
    float heardWatchTime = 0;     // he stares at a place for so long before he walks there
    float heardWaitTime = 0;      // and stands there for so long
    float hearWanderTime = 0;     // the whole search, after a noise
    float timeToAlertOthers = 0;  // he stares at a body for so long before he raises the alarm
    float distanceToCome = 0;
    float distanceRnd = 0;  // he may stop as much sooner
    float agentSpeed = 0;
    float agentRotationSpeed = 0;
    bool canSeeCorpse = false;
    bool noFollow = false;  // he only turns and stares
};

}  // namespace nightjar
