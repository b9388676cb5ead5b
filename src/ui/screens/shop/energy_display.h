#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Text;

/// Keeps a label at the number of free revives.
class EnergyDisplay : public Component {
public:
    void RefreshText();
    void OnEnergyChanged(int /*amount*/) { RefreshText(); }

    static void Describe(Type<EnergyDisplay>& type);

private:
    void OnStart() override;

    Ref<Text> amountText;
};

}  // namespace nightjar
