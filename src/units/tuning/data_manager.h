#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "foundation/variables/references.h"
#include "units/tuning/data_collection.h"
#include "units/tuning/idata_user.h"

namespace nightjar {

/// Knows the difficulty, and finds the data row that a module of an enemy is to be tuned by.
class DataManager : public SingletonMono<DataManager> {
public:
    /// 0 to 11.
    int Difficulty() const { return difficulty; }

    /// None if the user is of no kind, or the collection of its kind has no such row.
    static Ref<DataProvider> GetDataByTypeAndID(const IDataUser& user, std::string_view id);
    /// Puts the row in place of the one of its kind and id, until the next level.
    static void SetDataByType(Ref<IDataProvider> row);

    /// `GetDataByTypeAndID` for a manager that is in no scene.
    Ref<DataProvider> FindRow(const IDataUser& user, std::string_view id) const;

    static void Describe(Type<DataManager>& type);

    IntegerReference difficulty;

private:
    void OnWake() override;

    Ref<MovementDataCollection> movementSO;
    Ref<ShootingDataCollection> shootingSO;
    Ref<HearAlertDataCollection> hearingSO;
    Ref<BossPhasesDataCollection> bossPhasesSO;
    Ref<TargetingDataCollection> targetingSO;
};

}  // namespace nightjar
