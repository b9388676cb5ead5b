/*
 * Fills the data rows for the modules on one object when play starts, and hands them out. The
 * sheet is parsed first, for just the table that those rows need; then each row is filled from
 * that parser at the current difficulty and given to its module. The authoring check makes the
 * same search by module and id, but on the manager's template.
 */
#include "units/tuning/data_aggregator.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "services/config/remote_config_initter.h"
#include "units/tuning/data_manager.h"
#include "units/tuning/tuning_sheet.h"

namespace nightjar {
namespace {

/// The template that the core scene has its manager from.
constexpr std::string_view kManagerTemplate = "tuning/manager";

// Falls back to sheet 0 when the chosen mode has none, and to empty text when that is absent too.
std::string ReadSheet(int mode)
{
    if (std::optional<std::string> text = TuningSheet::Read(mode)) {
        return *std::move(text);
    }
    Log::Error("There is no tuning sheet {}; using {}", TuningSheet::NameOf(mode), TuningSheet::NameOf(0));
    return TuningSheet::Read(0).value_or("");
}

std::string NoUsableRow(Ref<IDataUser> user, std::string_view id)
{
    return fmt::format("{} has no data row '{}' of a class that it can use", user.As<Component>()->GetClass().name, id);
}

}  // namespace

void DataAggregator::Describe(Type<DataAggregator>& type)
{
    type.Field("id", &DataAggregator::id).Required();
    type.Rule(&DataAggregator::CheckAuthoring);
}

void DataAggregator::CheckAuthoring(Complaints& complaints) const
{
    // This manager is in no scene, hence FindRow on it and not the static search, which goes
    // through Instance().
    const Ref<DataManager> manager = Content::Load<DataManager>(kManagerTemplate);
    for (const Ref<IDataUser>& user : GetAll<IDataUser>()) {
        const Ref<DataProvider> row = manager->FindRow(*user, id);
        if (!row || !user->Accepts(*row)) {
            complaints.push_back(NoUsableRow(user, id));
        }
    }
}

void DataAggregator::OnStart()
{
    ReadGoogleDocConfig();
    SetupAllDataUsers();
}

void DataAggregator::ReadGoogleDocConfig()
{
    // A new parser each time, because rows filled earlier still share the old one.
    auto parser = std::make_shared<GoogleDocParser>();
    parser->ParseData(ReadSheet(RemoteConfigInitter::CurrentAdaptiveModeIndex), GetPossibleTables());
    googleDocParser = std::move(parser);
}

List<std::string> DataAggregator::GetPossibleTables() const
{
    List<std::string> tables;
    for (const Ref<IDataUser>& user : GetAll<IDataUser>()) {
        const Ref<DataProvider> row = DataManager::GetDataByTypeAndID(*user, id);
        // Every row found bears this object's id, so the list ends up with that one name, or
        // empty.
        if (row && !tables.Contains(row->ID())) {
            tables.push_back(row->ID());
        }
    }
    return tables;
}

void DataAggregator::SetupAllDataUsers()
{
    for (const Ref<IDataUser>& user : GetAll<IDataUser>()) {
        const Ref<DataProvider> row = DataManager::GetDataByTypeAndID(*user, id);
        if (row) {
            // Filled before Setup, so that the module is handed the values of this difficulty.
            row->InitFromGoogleDocData(googleDocParser, DataManager::Instance()->Difficulty());
            user->Setup(row);
        }
        if (!row || !user->Accepts(*row)) {
            Log::Error("{}: {}", Whereabouts(), NoUsableRow(user, id));
            SwitchOff();
            // One failure ends the setup for all: modules later in the list get no row, and those
            // already set up are switched off too.
            return;
        }
    }
}

void DataAggregator::SwitchOff()
{
    SetEnabled(false);
    for (const Ref<IDataUser>& user : GetAll<IDataUser>()) {
        user.As<Component>()->SetEnabled(false);
    }
}

}  // namespace nightjar
