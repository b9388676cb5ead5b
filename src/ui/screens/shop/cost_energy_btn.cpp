/*
 * Places an energy payment between a button's click and the action behind it. A click asks
 * `ExchangeManager` to consume the current price, and `onClick` is raised from the callback passed
 * along with it.
 */
#include "ui/screens/shop/cost_energy_btn.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/edition/exchange_manager.h"

namespace nightjar {

NIGHTJAR_CLASS(CostEnergyBtn);

void CostEnergyBtn::Describe(Type<CostEnergyBtn>& type)
{
    type.Field("neededAmount", &CostEnergyBtn::neededAmount);
    type.Field("onClick", &CostEnergyBtn::onClick);
    type.Field("text", &CostEnergyBtn::text);
    type.Field("tex", &CostEnergyBtn::tex);
    type.Rule(&CostEnergyBtn::Check);
}

void CostEnergyBtn::Check(Complaints& complaints) const
{
    if (!Get<Button>()) {
        complaints.emplace_back("it needs a button on its object");
    }
}

void CostEnergyBtn::OnStart()
{
    // The two `SetButton` methods use this reference, so they must not be called before the
    // component has started.
    btn = Get<Button>();
    btn->EventClick.Add(this, &CostEnergyBtn::OnCostBtnClick);
}

void CostEnergyBtn::Init(int amount)
{
    // The price is read at the moment of a click, so a later `Init` changes what the next click
    // costs.
    neededAmount = amount;
    for (const Ref<Text>& label : {text, tex}) {
        if (label) {
            label->SetText(std::to_string(amount));
        }
    }
}

void CostEnergyBtn::OnCostBtnClick()
{
    ExchangeManager::instance->ConsumeEnergy(neededAmount, [this] { onClick.Raise(); });
}

void CostEnergyBtn::SetButtonInteractable(bool enabled)
{
    btn->SetInteractable(enabled);
}

void CostEnergyBtn::SetButtonActive(bool enabled)
{
    btn->GetObject().SetActive(enabled);
}

}  // namespace nightjar
