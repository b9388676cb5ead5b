#pragma once

#include "engine/content/described.h"

#include <memory>
#include <string>

namespace nightjar {

class GoogleDocParser;

/// A data row: the tuning of one module of one kind of enemy.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    /// The kind of enemy, which is also the name of its table in the sheet.
    virtual const std::string& ID() const = 0;
    virtual Ref<Record> GetData() = 0;
    virtual void InitFromGoogleDocData(std::shared_ptr<const GoogleDocParser> parser, int difficulty) = 0;
};

}  // namespace nightjar
