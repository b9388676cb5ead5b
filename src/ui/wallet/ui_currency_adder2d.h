#pragma once

#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include <string>

namespace nightjar {

class UICurrencyNode2;

/// Pays a reward with a show: the wallet is credited at once, and then a handful of coins burst out and fly into its
/// counter, which climbs as they land.
class UICurrencyAdder2D : public Component {
public:
    /// `startPos` is in the world of the adder's canvas. An inactive adder still pays, but shows no coins.
    void AddCurrency(Vec3 startPos, int count, const std::string& place);

    float FlyInTime() const { return flyInTime; }
    float ScatterTime() const { return scatterTime; }

    static void Describe(Type<UICurrencyAdder2D>& type);

private:
    void OnStart() override;

    Routine LaunchCoins(Vec3 startPos, int coins);
    void Launch(Object& coin, Vec3 startPos, float share);
    void Land(Object& coin, float share);

    Ref<Object> flyingObj;
    Ref<UICurrencyNode2> currencyNode;
    float startScale = 1;
    float scatterTime = 0;  // seconds
    float flyInTime = 0;
    float scatterRadius = 0;  // in the canvas's units
    List<Ref<Object>> currencyPool;
    RoutineHandle launching;
};

}  // namespace nightjar
