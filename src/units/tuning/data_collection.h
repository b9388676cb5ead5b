/*
 * Holds the rows of one kind and finds them by id. The collection owns its rows in one list and
 * searches a second list of references to them, so a replacement swaps a reference and leaves the
 * owned row alone. Init rebuilds the second list from the first.
 */
#pragma once

#include "units/tuning/data_provider.h"
#include "units/tuning/tuning_sheet.h"

namespace nightjar {

/// All the rows of one kind, one for each kind of enemy that has such a module.
template <class Row>
class DataCollection : public Asset {
public:
    /// Undoes every `SetDataByID`. The rows themselves keep their values.
    void Init()
    {
        copyArray.clear();
        for (const std::unique_ptr<Row>& row : dataArray) {
            copyArray.emplace_back(row.get());
        }
    }

    /// None if there is no such row.
    Ref<Row> GetDataByID(std::string_view id) const
    {
        const auto found = std::ranges::find_if(copyArray, HasID(id));
        return found == copyArray.end() ? Ref<Row>() : *found;
    }

    // Replaces but never adds: with no entry of that id, nothing changes.
    void SetDataByID(Ref<Row> row, std::string_view id) { std::ranges::replace_if(copyArray, HasID(id), row); }

    static void Describe(Type<DataCollection>& type)
    {
        type.Field("dataArray", &DataCollection::dataArray);
        type.Rule(&DataCollection::CheckAuthoring);
    }

private:
    static auto HasID(std::string_view id)
    {
        // A null entry matches no id. The lambda keeps a view, so the id's text must outlive it.
        return [id](const auto& row) { return row && row->ID() == id; };
    }

    void OnLoad() override { Init(); }

    void CheckAuthoring(Complaints& complaints) const
    {
        List<Ref<DataProvider>> rows;
        for (const std::unique_ptr<Row>& row : dataArray) {
            // Of two rows with one id, the second is reported, since each is compared only with
            // those accepted before it.
            if (!row || std::ranges::any_of(rows, HasID(row->ID()))) {
                complaints.push_back("each row needs an id of its own");
            } else {
                rows.emplace_back(row.get());
            }
        }
        // Null rows have been left out by now, as the sheet check dereferences each one.
        TuningSheet::Check(rows, complaints);
    }

    List<std::unique_ptr<Row>> dataArray;
    List<Ref<Row>> copyArray;
};

class MovementDataCollection : public DataCollection<MovementModData> {};
class ShootingDataCollection : public DataCollection<ShootingModData> {};
class HearAlertDataCollection : public DataCollection<HearAlertModData> {};
class BossPhasesDataCollection : public DataCollection<BossPhasesModData> {};
class TargetingDataCollection : public DataCollection<TargetingModData> {};

}  // namespace nightjar
