/*
 * Binds the tuning of an investigation to its names twice: Describe for the fields of the type,
 * Columns for the columns of a table. Both cover the same members, so a new one belongs in both.
 */
#include "units/modules/wandering_mod_data.h"

namespace nightjar {

NIGHTJAR_CLASS(WanderingModData);

void WanderingModData::Describe(Type<WanderingModData>& type)
{
    type.Extends<DataProvider>();
    type.Field("hearingRangeAdditional", &WanderingModData::hearingRangeAdditional);
    type.Field("heardRotationSpeed", &WanderingModData::heardRotationSpeed);
    type.Field("heardWatchTime", &WanderingModData::heardWatchTime);
    type.Field("heardWaitTime", &WanderingModData::heardWaitTime);
    type.Field("hearWanderTime", &WanderingModData::hearWanderTime);
    type.Field("timeToAlertOthers", &WanderingModData::timeToAlertOthers);
    type.Field("distanceToCome", &WanderingModData::distanceToCome);
    type.Field("distanceRnd", &WanderingModData::distanceRnd);
    type.Field("agentSpeed", &WanderingModData::agentSpeed);
    type.Field("agentRotationSpeed", &WanderingModData::agentRotationSpeed);
    type.Field("canSeeCorpse", &WanderingModData::canSeeCorpse);
    type.Field("noFollow", &WanderingModData::noFollow);
}

List<DataProvider::Column> WanderingModData::Columns()
{
    // The entries are made from the addresses of this object's own fields. `kAboveZero` marks
    // values that the investigation can't do without: the way back divides by the turning speed, a
    // walker without speed would not arrive, and with a `distanceToCome` of 0 and no random share
    // the strict test for arrival could not pass.
    return {
        {"HearingRangeAdditional", &hearingRangeAdditional},
        {"HeardRotationSpeed", &heardRotationSpeed, kAboveZero},
        {"HeardWatchTime", &heardWatchTime},
        {"HeardWaitTime", &heardWaitTime},
        {"HearWanderTime", &hearWanderTime, kAboveZero},
        {"TimeToAlertOthers", &timeToAlertOthers},
        {"DistanceToCome", &distanceToCome, kAboveZero},
        {"DistanceRnd", &distanceRnd},
        {"AgentSpeed", &agentSpeed, kAboveZero},
        {"AgentRotationSpeed", &agentRotationSpeed, kAboveZero},
        {"CanSeeCorpse", &canSeeCorpse},
        {"NoFollow", &noFollow},
    };
}

}  // namespace nightjar
