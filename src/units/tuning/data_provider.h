#pragma once

#include "engine/content/type.h"
#include "foundation/text/string_ext.h"
#include "units/tuning/google_doc_parser.h"
#include "units/tuning/idata_provider.h"

#include <variant>

namespace nightjar {

/// The base of the data rows. A row class lists its columns, and is filled from the table that bears its id.
///
/// All enemies of one kind share a row for the whole run, so a blank cell leaves what an earlier fill put there.
class DataProvider : public Record, public IDataProvider {
public:
    /// Ties a column of the sheet to a field of the row.
    struct Column {
        enum class Need { Any, AboveZero };

        std::string_view name;
        std::variant<float*, int*, bool*> field;
        Need need = Need::Any;
    };

    const std::string& ID() const override { return id; }
    Ref<Record> GetData() override { return this; }
    void InitFromGoogleDocData(std::shared_ptr<const GoogleDocParser> parser, int difficulty) override;

    /// In the order they are read.
    virtual List<Column> Columns() { return {}; }

    /// A blank cell leaves `result` as it is, and one that does not convert makes it zero.
    template <class T>
    bool TryGetValue(std::string_view tableName, std::string_view columnName, int rowIndex, T& result) const
    {
        const std::string_view cell = googleDocParsedData->GetValue(tableName, columnName, rowIndex);
        return !cell.empty() && StringExt::TryConvert(cell, result);
    }

    /// The row as the class that a module needs. One of another class is logged, and gives none.
    template <class T>
    static Ref<T> GetData(Ref<IDataProvider> row, const Component& owner)
    {
        const Ref<T> data = row->GetData().As<T>();
        if (!data) {
            ReportWrongClass(ClassOf<T>(), owner);
        }
        return data;
    }

    template <class T>
    static List<std::string> GetFieldNames()
    {
        return FieldNamesOf(ClassOf<T>());
    }

    static void Describe(Type<DataProvider>& type);

protected:
    static constexpr Column::Need kAboveZero = Column::Need::AboveZero;

    static List<Column> Join(List<Column> inherited, const List<Column>& own);

private:
    static void ReportWrongClass(const Class& needed, const Component& owner);
    static List<std::string> FieldNamesOf(const Class& rowClass);

    std::string id;
    std::shared_ptr<const GoogleDocParser> googleDocParsedData;
};

// The five kinds of row, one for each kind of module.
class MovementModData : public DataProvider {};
class ShootingModData : public DataProvider {};
class HearAlertModData : public DataProvider {};
class BossPhasesModData : public DataProvider {};
class TargetingModData : public DataProvider {};

}  // namespace nightjar
