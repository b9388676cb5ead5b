#pragma once

#include "meta/rewards/reward_base.h"

namespace nightjar {

class HeroCyclicCollection;

/// A locked hero out of a pool, which its owner gives it before use.
class HeroReward : public RewardBase {
public:
    using HeroData = nightjar::HeroData;

    void SetHeroes(Ref<HeroCyclicCollection> pool) { heroPool = pool; }
    /// Its hero is none when there is nobody to give.
    Reward GetReward() override;

    virtual Ref<HeroSO> GetChosenHero() = 0;
    virtual bool ShouldBeGiven(float calculatedProbability) const = 0;

    static void Describe(Type<HeroReward>& type);

protected:
    Ref<HeroCyclicCollection> heroPool;

private:
    bool isFreeHero = false;
};

/// By chance, the pool's next hero who is still locked.
class RandomHeroReward : public HeroReward {
public:
    Ref<HeroSO> GetChosenHero() override;
    bool ShouldBeGiven(float calculatedProbability) const override;

    static void Describe(Type<RandomHeroReward>& type);

private:
    bool overrideProbability = false;
    float fixedProbability = 0;
};

/// For certain, the pool's next hero, unless he is unlocked already.
class OnboardingHeroReward : public HeroReward {
public:
    Ref<HeroSO> GetChosenHero() override;
    bool ShouldBeGiven(float /*calculatedProbability*/) const override { return true; }
};

}  // namespace nightjar
