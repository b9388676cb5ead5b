/*
 * Routes a module to the collection that holds its kind of row: by the module's class when a row
 * is sought, by the row's class when one is replaced. The static calls go through the running
 * instance, while FindRow works on whichever manager it is called on. Waking resets all five
 * collections, which drops earlier replacements.
 */
#include "units/tuning/data_manager.h"

#include "units/enemies/boss_phases_mod_fsm.h"
#include "units/enemies/hear_alert_mod_fsm.h"
#include "units/enemies/movement_mod_fsm.h"
#include "units/enemies/shooting_mod_fsm.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {
namespace {

template <class Row>
void SetIfOfKind(DataCollection<Row>& collection, Ref<IDataProvider> row)
{
    // The caller offers the row to every collection in turn; the cast gives none for a row of
    // another class, so that collection is left alone.
    if (const Ref<Row> ofKind = row.As<Row>()) {
        collection.SetDataByID(ofKind, row->ID());
    }
}

}  // namespace

NIGHTJAR_CLASS(DataManager);

void DataManager::Describe(Type<DataManager>& type)
{
    type.Field("difficulty", &DataManager::difficulty).Required();
    type.Field("movementSO", &DataManager::movementSO).Required();
    type.Field("shootingSO", &DataManager::shootingSO).Required();
    type.Field("hearingSO", &DataManager::hearingSO).Required();
    type.Field("bossPhasesSO", &DataManager::bossPhasesSO).Required();
    type.Field("targetingSO", &DataManager::targetingSO).Required();
}

void DataManager::OnWake()
{
    // Replacements are kept in the collections and not in this manager, so without the reset they
    // could carry over to the next one.
    movementSO->Init();
    shootingSO->Init();
    hearingSO->Init();
    bossPhasesSO->Init();
    targetingSO->Init();
}

Ref<DataProvider> DataManager::GetDataByTypeAndID(const IDataUser& user, std::string_view id)
{
    return Instance()->FindRow(user, id);
}

Ref<DataProvider> DataManager::FindRow(const IDataUser& user, std::string_view id) const
{
    // The cast also matches classes derived from the module, so they share its collection.
    if (dynamic_cast<const MovementModFSM*>(&user)) {
        return movementSO->GetDataByID(id);
    }
    if (dynamic_cast<const ShootingModFSM*>(&user)) {
        return shootingSO->GetDataByID(id);
    }
    if (dynamic_cast<const HearAlertModFSM*>(&user)) {
        return hearingSO->GetDataByID(id);
    }
    if (dynamic_cast<const BossPhasesModFSM*>(&user)) {
        return bossPhasesSO->GetDataByID(id);
    }
    if (dynamic_cast<const TargetingModFSM*>(&user)) {
        return targetingSO->GetDataByID(id);
    }
    // The caller cannot tell this from a missing id, since both give an empty reference.
    return {};
}

void DataManager::SetDataByType(Ref<IDataProvider> row)
{
    const DataManager& manager = *Instance();
    SetIfOfKind(*manager.movementSO, row);
    SetIfOfKind(*manager.shootingSO, row);
    SetIfOfKind(*manager.hearingSO, row);
    SetIfOfKind(*manager.bossPhasesSO, row);
    SetIfOfKind(*manager.targetingSO, row);
}

}  // namespace nightjar
