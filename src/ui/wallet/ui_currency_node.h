#pragma once

#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace nightjar {

class Image;
class Rectangle;
class Text;

/// A coin counter with a balance of its own, apart from the wallet's, that `UICurrencyAdder` pays into.
class UICurrencyNode : public Component {
public:
    /// After every change of the balance.
    static inline Event<> UICurrencyChanged;

    void AddCurrencyInstant(int count);
    void Hide();

    static void Describe(Type<UICurrencyNode>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void AddCurrency(int count);
    void OnCoinLanded();
    Routine CountUp(int from, int to);
    void Show(int amount);

    Ref<Rectangle> rt;
    Ref<Image> iconImg;
    Ref<Text> currencyCountText;
};

}  // namespace nightjar
