/*
 * Turns a pool of heroes into at most one locked hero. GetReward is common to both kinds: it needs
 * a pool set beforehand, asks the subclass for its choice, and packs the hero with his portrait
 * and the authored free flag. ShouldBeGiven is a separate question, so a caller can draw a hero
 * without giving him.
 */
#include "meta/rewards/hero_rewards.h"

#include "devtools/boss_reward_logger.h"
#include "engine/math/random.h"
#include "meta/heroes/hero_collections.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(RandomHeroReward);
NIGHTJAR_CLASS(OnboardingHeroReward);

void HeroReward::Describe(Type<HeroReward>& type)
{
    type.Field("isFreeHero", &HeroReward::isFreeHero);
}

RewardBase::Reward HeroReward::GetReward()
{
    if (!heroPool) {
        throw Fault("No hero container for SkinReward!");
    }
    const Ref<HeroSO> hero = GetChosenHero();
    if (!hero || hero->IsUnlocked()) {
        return HeroData{};
    }
    BossRewardLogger::Log(fmt::format("Found locked hero: {0}. Should be free? {1}", hero->Name(), isFreeHero),
                          Color::Green);
    return HeroData{.heroSO = hero, .skinImage = hero->CurrentSkinSprite(), .isFreeSkin = isFreeHero};
}

void RandomHeroReward::Describe(Type<RandomHeroReward>& type)
{
    type.Extends<HeroReward>();
    type.Field("overrideProbability", &RandomHeroReward::overrideProbability);
    type.Field("fixedProbability", &RandomHeroReward::fixedProbability);
}

bool RandomHeroReward::ShouldBeGiven(float calculatedProbability) const
{
    const float probability = overrideProbability ? fixedProbability : calculatedProbability;
    const float drawn = Random::Value();
    // The comparison is strict, so a probability of 0 gives nothing even on a draw of 0.
    const bool given = drawn < probability;
    BossRewardLogger::Log("Chance check!");
    BossRewardLogger::Log(given ? fmt::format("Random value {0} < probability {1}!", drawn, probability)
                                : fmt::format("Random value {0} > probability {1}!", drawn, probability));
    return given;
}

Ref<HeroSO> RandomHeroReward::GetChosenHero()
{
    // The loop below ends only at a locked hero, so a pool without one has to be turned away
    // first.
    if (!heroPool->HasLockedSkins()) {
        BossRewardLogger::Log("No locked skins left!");
        return {};
    }
    Ref<HeroSO> hero = heroPool->GetNext();
    while (hero->IsUnlocked()) {
        // Each unlocked hero passed over moves the pool on. The hero returned is not counted here;
        // that waits until he has been seen.
        heroPool->IncreaseShowedCount();
        hero = heroPool->GetNext();
    }
    return hero;
}

Ref<HeroSO> OnboardingHeroReward::GetChosenHero()
{
    const Ref<HeroSO> hero = heroPool->GetNext();
    return hero && hero->IsUnlocked() ? nullptr : hero;
}

}  // namespace nightjar
