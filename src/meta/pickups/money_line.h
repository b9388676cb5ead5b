#pragma once

#include "meta/pickups/imoney_generator.h"

namespace nightjar {

class CoinDrop;
class SplineTrack;

/// Strews coins along a curve, a little untidily, from its start to one step short of its end.
class MoneyLine : public Component, public IMoneyGenerator {
public:
    void Generate(const MoneyGenerationInfo& info) override;

    static void Describe(Type<MoneyLine>& type);

private:
    void OnWake() override;

    Ref<CoinDrop> coinTemplate;
    float randomRotation = 5;   // degrees either way
    float randomOffset = 0.3f;  // metres
    MoneyGenerationInfo moneyInfo;
    Ref<SplineTrack> spline;  // its own object's, unless given
    List<Ref<CoinDrop>> coins;
};

}  // namespace nightjar
