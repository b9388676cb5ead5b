#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class Rectangle;

/// A contract of the location, as a card of the contract-done screen. The screen moves and scales it by its base.
class UIContractCardAbstract : public Component {
public:
    Ref<Rectangle> BaseTransform() const { return baseTransform; }
    int MoneyAmount() const { return moneyAmount; }

    /// Fades in while its base drops from `shiftUp` into its place.
    virtual void Materialize(float shiftUp, float time) = 0;
    virtual void ChangeBaseColor(bool darken, float time) = 0;
    virtual void ShowCross(float time) = 0;
    /// Counts the reward on the card down to nothing.
    virtual void ReduceMoney(float timeToReduce) = 0;
    /// `pos` is a world position.
    virtual void FlyInBar(Vec2 pos, float targetScale, float flightTime) = 0;
    virtual Vec3 GetMoneyFlyOutPos() const = 0;

    static void Describe(Type<UIContractCardAbstract>& type);

protected:
    Ref<Rectangle> baseTransform;
    int moneyAmount = 0;
};

}  // namespace nightjar
