#pragma once

#include "engine/content/bound_event.h"
#include "engine/scene/component.h"

namespace nightjar {

class Button;
class Text;

/// Puts a price in energy on the button of its object: `onClick` comes only once that has been paid.
class CostEnergyBtn : public Component {
public:
    using MyEvent = BoundEvent<>;

    MyEvent onClick;

    /// Sets the price, and shows it.
    void Init(int amount);
    void OnCostBtnClick();
    void SetButtonInteractable(bool enabled);
    void SetButtonActive(bool enabled);

    static void Describe(Type<CostEnergyBtn>& type);

private:
    void OnStart() override;
    void Check(Complaints& complaints) const;

    int neededAmount = 0;
    Ref<Text> text;  // either label may be missing
    Ref<Text> tex;
    Ref<Button> btn;
};

}  // namespace nightjar
