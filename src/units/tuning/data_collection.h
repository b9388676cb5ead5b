#pragma once

#include "units/tuning/data_provider.h"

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

    void SetDataByID(Ref<Row> row, std::string_view id) { std::ranges::replace_if(copyArray, HasID(id), row); }

    static void Describe(Type<DataCollection>& type)
    {
        type.Field("dataArray", &DataCollection::dataArray);
        type.Rule(&DataCollection::CheckAuthoring);
    }

private:
    static auto HasID(std::string_view id)
    {
        return [id](const auto& row) { return row && row->ID() == id; };
    }

    void OnLoad() override { Init(); }

    void CheckAuthoring(Complaints& complaints) const
    {
        for (auto row = dataArray.begin(); row != dataArray.end(); ++row) {
            if (*row && std::any_of(dataArray.begin(), row, HasID((*row)->ID()))) {
                complaints.push_back(fmt::format("there are two rows for '{}'", (*row)->ID()));
            }
        }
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
