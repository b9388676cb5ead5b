/*
 * Applies NIGHTJAR_CLASS once to each of the five concrete row collections.
 */
#include "units/tuning/data_collection.h"

namespace nightjar {

NIGHTJAR_CLASS(MovementDataCollection);
NIGHTJAR_CLASS(ShootingDataCollection);
NIGHTJAR_CLASS(HearAlertDataCollection);
NIGHTJAR_CLASS(BossPhasesDataCollection);
NIGHTJAR_CLASS(TargetingDataCollection);

}  // namespace nightjar
