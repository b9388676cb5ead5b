/*
 * Shows the revive count at the start and again after each energy change.
 */
#include "ui/screens/shop/energy_display.h"

#include "engine/ui/text.h"
#include "services/edition/exchange_manager.h"

namespace nightjar {

NIGHTJAR_CLASS(EnergyDisplay);

void EnergyDisplay::Describe(Type<EnergyDisplay>& type)
{
    type.Field("amountText", &EnergyDisplay::amountText).Required();
}

void EnergyDisplay::OnStart()
{
    ExchangeManager::OnEnergyChanged.Add(this, &EnergyDisplay::OnEnergyChanged);
    // The event reports only changes, so the first value has to be fetched here.
    RefreshText();
}

void EnergyDisplay::RefreshText()
{
    amountText->SetText(std::to_string(ExchangeManager::ReviveCount()));
}

}  // namespace nightjar
