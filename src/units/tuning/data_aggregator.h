#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace nightjar {

class GoogleDocParser;

/// The base of enemies and turrets. As it starts it reads its table from the tuning sheet, and hands each module on its
/// object a row filled for the current difficulty.
///
/// If a module has no row that it can use, the error is logged, and this and the modules are switched off.
class DataAggregator : public Component {
public:
    const std::string& ID() const { return id; }

    void ReadGoogleDocConfig();
    List<std::string> GetPossibleTables() const;
    /// May be called again after the difficulty has changed.
    void SetupAllDataUsers();

    static void Describe(Type<DataAggregator>& type);

protected:
    void OnStart() override;

private:
    void SwitchOff();
    void CheckAuthoring(Complaints& complaints) const;

    std::string id;
    std::shared_ptr<const GoogleDocParser> googleDocParser;
};

}  // namespace nightjar
