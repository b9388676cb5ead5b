#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace nightjar {

class UICurrencyNode2;

/// Flies a string of coins, one after another, along a curve to a counter.
class PathCurrencyAdder : public Component {
protected:
    static constexpr int kPoolSize = 10;

    /// How the coins' ways differ.
    struct Scatter {
        float leftmost = 0;  // of the bend, in the world's units
        float rightmost = 0;
        float lift = 0;  // towards the viewer
        int spin = 0;    // degrees at the most, either way
    };

    void FillPool(Ref<Object> coin);
    void Fly(int count, Vec3 position, Vec3 end, float speed);

    virtual Scatter GetScatter() const = 0;
    virtual void OnCoinLanded() = 0;

private:
    Routine LaunchCoins(int coins, Vec3 position);
    void Launch(Object& coin, Vec3 position);

    List<Ref<Object>> currencyPool;
    List<Vec3> points;  // start, bend, end
    float kSpeed = 1;
    int i0 = 0;  // the coin that the next flight begins with
};

/// Pays into a wallet, with coins on a curve.
class UICurrencyAdder2 : public PathCurrencyAdder {
public:
    void AddCurrency(int count, Vec3 position, float speed);

    static void Describe(Type<UICurrencyAdder2>& type);

private:
    void OnStart() override { FillPool(flyingObj); }
    Scatter GetScatter() const override;
    void OnCoinLanded() override;

    Ref<Object> flyingObj;
    Ref<UICurrencyNode2> currencyNode;
};

/// Pays into whichever `UICurrencyNode` is listening, with coins on a curve.
class UICurrencyAdder : public PathCurrencyAdder {
public:
    /// A coin has landed.
    static inline Event<> UICurrencyFlew;
    /// This amount has set off.
    static inline Event<int> UICurrencyAdd;

    void AddCurrency(int count, Vec3 position, float speed);

    static void Describe(Type<UICurrencyAdder>& type);

private:
    void OnStart() override { FillPool(gameCurrency); }
    void OnEnable() override;
    void OnDisable() override;
    /// The customisation room's advert reward, at the speed of a plain flight.
    void OnRewardCurrency(int count, Vec3 position) { AddCurrency(count, position, 1); }
    Scatter GetScatter() const override;
    void OnCoinLanded() override { UICurrencyFlew.Raise(); }

    Ref<Object> gameCurrency;
    Ref<Transform> currencyTR;
};

}  // namespace nightjar
