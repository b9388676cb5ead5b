/*
 * Fills a row from the table named by its id, writing through the field pointers that its class
 * lists as columns.
 */
#include "units/tuning/data_provider.h"

#include "engine/scene/object.h"

namespace nightjar {

void DataProvider::Describe(Type<DataProvider>& type)
{
    type.Field("id", &DataProvider::id).Required();
}

void DataProvider::InitFromGoogleDocData(std::shared_ptr<const GoogleDocParser> parser, int difficulty)
{
    // Stored first, because TryGetValue reads from it.
    googleDocParsedData = std::move(parser);
    for (const Column& column : Columns()) {
        // The visit picks float, int or bool, so the cell is converted to the field's own type.
        std::visit([&](auto* field) { TryGetValue(id, column.name, difficulty, *field); }, column.field);
    }
}

List<DataProvider::Column> DataProvider::Join(List<Column> inherited, const List<Column>& own)
{
    // Own columns are read after the inherited ones, so if both fill the same field, the own one
    // has the last word.
    inherited.insert(inherited.end(), own.begin(), own.end());
    return inherited;
}

void DataProvider::ReportWrongClass(const Class& needed, const Component& owner)
{
    DLog::Error({.context = &owner}, "Data of {} is not of needed type {}!", owner.GetObject().Name(), needed.name);
}

List<std::string> DataProvider::FieldNamesOf(const Class& rowClass)
{
    List<std::string> names;
    for (const Field& field : rowClass.fields) {
        names.emplace_back(field.name);
    }
    return names;
}

}  // namespace nightjar
