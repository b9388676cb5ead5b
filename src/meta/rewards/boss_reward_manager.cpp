/*
 * Turns the number of the finished pack into a reward, shows it as cards and reports what the
 * player took. GiveRewards picks a stack, GenerateReward draws its amounts and hero into
 * rewardsData and rewardData, and PrepareAndShowScreen builds the rows of cards. Control then
 * comes back through the screen's events, whose handlers read rewardData and specialRewardShown.
 * currentReward has to be set first, as the choice of stack, the odds and the saving of progress
 * depend on it. The settings also travel as JSON.
 */
#include "meta/rewards/boss_reward_manager.h"

#include "devtools/boss_reward_logger.h"
#include "engine/content/json.h"
#include "engine/platform/device.h"
#include "engine/prefs/preferences.h"
#include "levels/progression/level_manager.h"
#include "meta/heroes/hero_collections.h"
#include "meta/heroes/hero_presentation_so.h"
#include "meta/rewards/boss_reward_packs_probability_so.h"
#include "meta/rewards/hero_reward_presentation.h"
#include "meta_screens/boss_reward/ui_new_boss_reward_screen.h"
#include "meta_screens/reward_cards/ui_reward_cards_builder.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(BossRewardManager);

namespace {

int PackNumber()
{
    return LevelManager::Instance()->CurrentPackNumber();
}

bool IsAmount(const UIRewardData& entry)
{
    return entry.type == RewardType::Money || entry.type == RewardType::Token;
}

}  // namespace

void BossRewardManager::RewardManagerJSON::Describe(Type<RewardManagerJSON>& type)
{
    type.Field("powerOfPercent", &RewardManagerJSON::powerOfPercent);
    type.Field("minSkinProbability", &RewardManagerJSON::minSkinProbability);
    type.Field("maxSkinProbability", &RewardManagerJSON::maxSkinProbability);
    type.Field("packsToMaxProbability", &RewardManagerJSON::packsToMaxProbability);
    type.Field("onBoardingRewards", &RewardManagerJSON::onBoardingRewards);
    type.Field("cyclicRewards", &RewardManagerJSON::cyclicRewards);
    type.Field("onboardingHeroes", &RewardManagerJSON::onboardingHeroes);
    type.Field("rewardHeroes", &RewardManagerJSON::rewardHeroes);
}

void BossRewardManager::RewardManagerJSON_B::Describe(Type<RewardManagerJSON_B>& type)
{
    type.Extends<RewardManagerJSON>();
    type.Field("rewardMultiplication", &RewardManagerJSON_B::rewardMultiplication);
    type.Field("needShowSpecialOffer", &RewardManagerJSON_B::needShowSpecialOffer);
}

void BossRewardManager::Describe(Type<BossRewardManager>& type)
{
    type.Field("uiCardsBuilder", &BossRewardManager::uiCardsBuilder).Required();
    type.Field("uiSpecialCardsBuilder", &BossRewardManager::uiSpecialCardsBuilder).Required();
    type.Field("uiNewBossRewardScreen", &BossRewardManager::uiNewBossRewardScreen).Required();
    type.Field("heroRewardPresentation", &BossRewardManager::heroRewardPresentation).Required();
    type.Field("onboardingHeroes", &BossRewardManager::onboardingHeroes).Required();
    type.Field("rewardHeroes", &BossRewardManager::rewardHeroes).Required();
    type.Field("probabilityCalculator", &BossRewardManager::probabilityCalculator);
    type.Field("rewardMultiplication", &BossRewardManager::rewardMultiplication);
    type.Field("needShowSpecialOffer", &BossRewardManager::needShowSpecialOffer);
    type.Field("onBoardingRewards", &BossRewardManager::onBoardingRewards);
    type.Field("cyclicRewards", &BossRewardManager::cyclicRewards);
    type.Rule(&BossRewardManager::Check);
}

void BossRewardManager::Check(Complaints& complaints) const
{
    // CurrentStack divides by the length of the cycle and dereferences the stack it picks, so it
    // needs a cycle that is not empty and stacks that are set.
    if (cyclicRewards.empty()) {
        complaints.emplace_back("the contracts after the first ones need a cycle of rewards");
    }
    const auto missing = [](const std::unique_ptr<BossRewardNew>& stack) { return !stack; };
    if (std::ranges::any_of(onBoardingRewards, missing) || std::ranges::any_of(cyclicRewards, missing)) {
        complaints.emplace_back("every contract's reward needs a stack");
    }
}

void BossRewardManager::GiveRewards()
{
    const int pack = PackNumber();
    if (pack < 1) {
        throw Fault("The tutorial has no boss reward");
    }
    // Packs count from 1 and stacks from 0, so pack 1 takes stack 0. The handlers below must be in
    // place before GenerateReward, since the screen can turn an offer down while it is still being
    // built.
    currentReward = pack - 1;
    uiNewBossRewardScreen->EventClaimReward.Add(this, &BossRewardManager::ProcessingAdReward);
    uiNewBossRewardScreen->EventCloseSpecialOffer.Add(this, &BossRewardManager::ProcessingReward);
    uiNewBossRewardScreen->EventContinueReward.Add(this, &BossRewardManager::CloseUIRewardScreen);
    BossRewardLogger::Log("-------####-------");
    GenerateReward(CurrentStack());
}

// The first packs take their own stacks and later ones go round the cycle. With 3 onboarding
// stacks and 4 cyclic ones, pack 10 has currentReward 9, and (9 - 3) % 4 = 2 picks the third of
// the cycle.
BossRewardNew& BossRewardManager::CurrentStack() const
{
    const int onboarding = onBoardingRewards.Count();
    if (currentReward < onboarding) {
        return *onBoardingRewards[currentReward];
    }
    return *cyclicRewards[(currentReward - onboarding) % cyclicRewards.Count()];
}

void BossRewardManager::GenerateReward(BossRewardNew& reward)
{
    // Calculate has to run before CalculatedProbability is read. During onboarding the odds are
    // fixed at 1 instead, and the heroes come from a pool of their own.
    probabilityCalculator.Calculate(PackNumber());
    const bool onboarding = !isPassedStaticRewards();
    const float probability = onboarding ? 1 : probabilityCalculator.CalculatedProbability();
    rewardsData = reward.GetRewardsData(probability, rewardData, *heroRewardPresentation,
                                        onboarding ? onboardingHeroes : rewardHeroes);
    PrepareAndShowScreen(rewardsData);
}

void BossRewardManager::PrepareAndShowScreen(List<UIRewardData>& data)
{
    // The copy is taken before the amounts are multiplied: with 100 coins and a multiplier of 3,
    // the regular row shows 100 and the special row 300.
    List<UIRewardData> regular = data;
    // A hero who is not free has the value 0 and is left out here, since only the special offer
    // gives him.
    std::erase_if(regular,
                  [](const UIRewardData& entry) { return entry.type == RewardType::Skin && entry.value <= 0; });
    const List<Ref<UIRewardCardBase>> regularCards = uiCardsBuilder->BuildCards(regular);

    // Settled before Build, as ProcessingReward may run inside it and passes this flag on.
    specialRewardShown = false;
    List<Ref<UIRewardCardBase>> specialCards;
    if (needShowSpecialOffer || isPassedStaticRewards()) {
        for (UIRewardData& entry : data) {
            // A Skin entry's value is a flag for a free hero, so it is not multiplied.
            if (IsAmount(entry)) {
                entry.value *= rewardMultiplication;
            }
        }
        specialCards = uiSpecialCardsBuilder->BuildCards(data);
        specialRewardShown = true;
    }

    // Without an offer the screen turns it down at once, from inside.
    uiNewBossRewardScreen->Build(regularCards, specialCards);
    // A free hero is in both rows, whichever the player takes, so he is his from now on.
    if (rewardData.isSkinFree && rewardData.heroPresentationSO) {
        UnlockSkin(rewardData.heroPresentationSO->GetHeroSO());
    }
}

// The handler takes itself off first, so the regular reward is reported once. It leaves the screen
// open; EventContinueReward closes it.
void BossRewardManager::ProcessingReward()
{
    uiNewBossRewardScreen->EventCloseSpecialOffer.Remove(this, &BossRewardManager::ProcessingReward);
    EventRewardClaimed.Raise(specialRewardShown);
}

void BossRewardManager::ProcessingAdReward()
{
    // Removed before anything is given, so that a second claim cannot unlock or close again. A
    // free hero is skipped below because PrepareAndShowScreen has unlocked him already.
    uiNewBossRewardScreen->EventClaimReward.Remove(this, &BossRewardManager::ProcessingAdReward);
    if (rewardData.heroPresentationSO && !rewardData.isSkinFree) {
        UnlockSkin(rewardData.heroPresentationSO->GetHeroSO());
    }
    EventSpecialRewardClaimed.Raise();
    CloseUIRewardScreen();
}

void BossRewardManager::CloseUIRewardScreen()
{
    uiNewBossRewardScreen->Close();
    EventRewardScreenClosed.Raise();
}

void BossRewardManager::UnlockSkin(Ref<HeroSO> hero)
{
    // Without a hero nothing is saved either, so the pack is not recorded as one that gave a hero.
    if (!hero) {
        return;
    }
    SaveLevelWithReward();
    hero->Unlock();
    EventSkinUnlocked.Raise(hero);
    BossRewardLogger::Log(fmt::format("Unlock skin: {0}", hero->Name()));
}

void BossRewardManager::SaveLevelWithReward() const
{
    // The step to the next probability is taken only after the onboarding stacks. The pack number
    // is stored in both cases, under the key that ProbabilityCalculator defines.
    if (isPassedStaticRewards()) {
        probabilityCalculator.packsToMaxProbability->SetNextProbability();
    }
    const int pack = PackNumber();
    Preferences::SetInt(PREFS_GOT_SKIN_LEVEL, pack);
    BossRewardLogger::Log(fmt::format("Save level where user got skin: {0}", pack));
}

// Each stack goes in as a JSON text of its own, so the record does not depend on which kind of
// stack the manager holds.
BossRewardManager::RewardManagerJSON BossRewardManager::CommonJson() const
{
    RewardManagerJSON record{.powerOfPercent = probabilityCalculator.powerOfPercent,
                             .minSkinProbability = probabilityCalculator.minSkinProbability,
                             .maxSkinProbability = probabilityCalculator.maxSkinProbability,
                             .packsToMaxProbability = probabilityCalculator.packsToMaxProbability->GetJson()};
    for (const std::unique_ptr<BossRewardNew>& stack : onBoardingRewards) {
        record.onBoardingRewards.push_back(stack->GetJSON());
    }
    for (const std::unique_ptr<BossRewardNew>& stack : cyclicRewards) {
        record.cyclicRewards.push_back(stack->GetJSON());
    }
    return record;
}

void BossRewardManager::Publish(std::string json)
{
    jsonPreview = std::move(json);
    Device::CopyToClipboard(jsonPreview);
}

void BossRewardManager::ToJson()
{
    RewardManagerJSON_B record{CommonJson()};
    record.rewardMultiplication = rewardMultiplication;
    record.needShowSpecialOffer = needShowSpecialOffer;
    // The namespace is needed because the member ToJson hides the free function of that name.
    Publish(nightjar::ToJson(record));
}

void BossRewardManager::LoadFromJson(std::string_view jsonData)
{
    RewardManagerJSON_B record;
    if (jsonData.empty() || !FromJson(jsonData, record)) {
        return;
    }
    LoadCommonJson(record);
    rewardMultiplication = record.rewardMultiplication;
    needShowSpecialOffer = record.needShowSpecialOffer;
}

void BossRewardManager::LoadCommonJson(const RewardManagerJSON& record)
{
    probabilityCalculator.powerOfPercent = record.powerOfPercent;
    probabilityCalculator.minSkinProbability = record.minSkinProbability;
    probabilityCalculator.maxSkinProbability = record.maxSkinProbability;
    probabilityCalculator.packsToMaxProbability->LoadFromJson(record.packsToMaxProbability);
    // This call is virtual, so a derived manager can read the stacks as its own kind.
    LoadRewardsFromJson(record);
}

void BossRewardManager::LoadRewardsFromJson(const RewardManagerJSON& record)
{
    LoadStacks(record, [](std::string_view json) { return BossRewardNew::LoadFromJSON(json); });
}

// Replaces whole lists, never single stacks. An empty onboarding list in the record leaves both
// lists alone, whatever its cycle holds. An empty cycle leaves only the cycle alone, so loading
// cannot bring the divisor in CurrentStack to zero.
void BossRewardManager::LoadStacks(const RewardManagerJSON& record, const StackLoader& load)
{
    const auto read = [&load](const List<std::string>& texts) {
        Stacks stacks;
        for (const std::string& text : texts) {
            stacks.push_back(load(text));
        }
        return stacks;
    };
    if (record.onBoardingRewards.empty()) {
        return;
    }
    onBoardingRewards = read(record.onBoardingRewards);
    if (!record.cyclicRewards.empty()) {
        cyclicRewards = read(record.cyclicRewards);
    }
}

List<Ref<HeroSO>> BossRewardManager::LoadHeroesFromJSON(const List<std::string>& ids) const
{
    List<Ref<HeroSO>> heroes;
    for (const std::string& id : ids) {
        if (const Ref<HeroSO> hero = GetHeroByID(id)) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

Ref<HeroSO> BossRewardManager::GetHeroByID(std::string_view id) const
{
    // The first presentation with a matching hero wins, presentations without a hero are passed
    // over, and an unknown id gives an empty Ref.
    for (const Ref<HeroPresentationSO>& presentation : heroRewardPresentation->HeroPresentations()) {
        if (presentation->GetHeroSO() && presentation->GetHeroSO()->HeroID() == id) {
            return presentation->GetHeroSO();
        }
    }
    return {};
}

}  // namespace nightjar
