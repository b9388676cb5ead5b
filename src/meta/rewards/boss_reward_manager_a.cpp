/*
 * Decides the contents of a row of cases in advance and settles each one as the player reaches it.
 * GiveRewards prepares the typed screen and lets the base class pick the stack, which leads back
 * into the GenerateReward override. That rolls the cases in order, stops at the first win and
 * keeps one record a case in managerRewards. The screen's events then move currentCase along those
 * records, so cases and records must stay in the same order.
 */
#include "meta/rewards/boss_reward_manager_a.h"

#include "devtools/boss_reward_logger.h"
#include "engine/content/json.h"
#include "engine/math/random.h"
#include "levels/progression/level_manager.h"
#include "meta/heroes/hero_collections.h"
#include "meta/heroes/hero_presentation_so.h"
#include "meta/rewards/boss_reward_new_a.h"
#include "meta_screens/reward_cards/ui_reward_cards_builder.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(BossRewardManagerA);

namespace {

constexpr float kLeastDraw = 0.001f;  // so that odds of 1 always win

// The base class hands over a plain BossRewardNew, so the kind is checked at run time and a wrong
// one is a fault.
BossRewardNewA& CaseStack(BossRewardNew& reward)
{
    auto* stack = dynamic_cast<BossRewardNewA*>(&reward);
    if (!stack) {
        throw Fault("The cases need rewards made for them");
    }
    return *stack;
}

}  // namespace

void BossRewardManagerA::CaseRewardData::Describe(Type<CaseRewardData>& type)
{
    type.Field("rewardProbability", &CaseRewardData::rewardProbability);
    type.Field("minValue", &CaseRewardData::minValue);
    type.Field("maxValue", &CaseRewardData::maxValue);
    type.Field("tokenCompensation", &CaseRewardData::tokenCompensation);
}

int BossRewardManagerA::CaseRewardData::GetPercent(float progress) const
{
    return static_cast<int>(static_cast<float>(minValue) +
                            static_cast<float>(maxValue - minValue) * std::clamp(progress, 0.0f, 1.0f));
}

void BossRewardManagerA::RewardManagerJSON_A::Describe(Type<RewardManagerJSON_A>& type)
{
    type.Extends<RewardManagerJSON>();
    type.Field("casesData", &RewardManagerJSON_A::casesData);
}

void BossRewardManagerA::Describe(Type<BossRewardManagerA>& type)
{
    type.Extends<BossRewardManager>();
    type.Field("caseRewardData", &BossRewardManagerA::caseRewardData);
    type.Field("cycleShowHeroes", &BossRewardManagerA::cycleShowHeroes).Required();
    type.Rule(&BossRewardManagerA::CheckCases);
}

void BossRewardManagerA::CheckCases(Complaints& complaints) const
{
    if (caseRewardData.empty()) {
        complaints.emplace_back("the reward needs a case");
    }
    if (uiNewBossRewardScreen && !uiNewBossRewardScreen.As<UINewBossRewardScreenA>()) {
        complaints.emplace_back("the cases need a screen of cases");
    }
    const auto casesStack = [](const std::unique_ptr<BossRewardNew>& stack) {
        return !stack || dynamic_cast<const BossRewardNewA*>(stack.get());
    };
    if (!std::ranges::all_of(onBoardingRewards, casesStack) || !std::ranges::all_of(cyclicRewards, casesStack)) {
        complaints.emplace_back("the cases need rewards made for them");
    }
}

void BossRewardManagerA::GiveRewards()
{
    // The screen must be set before the base call, which runs straight through GenerateReward to
    // the screen's Build.
    screen = uiNewBossRewardScreen.As<UINewBossRewardScreenA>();
    screen->EventCaseClosed.Add(this, &BossRewardManagerA::OnCaseClosed);
    screen->EventCaseOpened.Add(this, &BossRewardManagerA::OnCaseOpened);
    BossRewardManager::GiveRewards();
}

void BossRewardManagerA::GenerateReward(BossRewardNew& reward)
{
    BossRewardNewA& stack = CaseStack(reward);
    probabilityCalculator.Calculate(LevelManager::Instance()->CurrentPackNumber());
    const float progress = probabilityCalculator.ProgressPercentage();
    const bool onboarding = !isPassedStaticRewards();
    const float probability = onboarding ? 1 : probabilityCalculator.CalculatedProbability();
    const Ref<HeroCyclicCollection> givePool = onboarding ? onboardingHeroes : rewardHeroes;
    const Ref<HeroCyclicCollection> showPool = onboarding ? onboardingHeroes : cycleShowHeroes;

    RewardManagerData record;
    List<CaseData> cases;
    for (int i = 0; i < caseRewardData.Count(); ++i) {
        const CaseRewardData& settings = caseRewardData[i];
        List<UIRewardData> entries =
            stack.GetRewardsData(probability, record, i == 0, *heroRewardPresentation, givePool, showPool);
        // The hero is taken from the first case only and kept in heroUIData for the whole row. His
        // entry leaves the cards because AddHeroCard puts him into the case that wins him. Without
        // a hero, heroUIData is emptied, so the cases play for tokens.
        if (i == 0) {
            const auto hero = std::ranges::find(entries, RewardType::Skin, &UIRewardData::type);
            heroUIData = hero == entries.end() ? UIRewardData{} : *hero;
            std::erase_if(entries, [](const UIRewardData& entry) { return entry.type == RewardType::Skin; });
        }
        const Ref<UIRewardCardsBuilder> builder = i == 0 ? uiCardsBuilder : uiSpecialCardsBuilder;
        CaseData caseData{
            .cards = builder->BuildCards(entries), .heroData = heroUIData, .percents = settings.GetPercent(progress)};
        const int tokens = std::get<int>(TokenReward(settings.TokenCompensation()).GetReward());
        BossRewardLogger::Log("---");

        // Onboarding ends after one case: nothing is rolled and no further case is built.
        if (onboarding) {
            MakeOnBoardingData(caseData, record, 0);
            caseData.cards = AddHeroCard(std::move(caseData.cards));
            managerRewards.push_back(record);
            cases.push_back(std::move(caseData));
            BossRewardLogger::Log("Onboarding managerRewards not passed. So user got Main reward", Color::Green);
            break;
        }

        // With a hero in the row the case's own odds apply as they are. Without one they are
        // scaled by the calculated probability: 0.4 overall and 0.5 for the case give 0.2.
        const bool hasHero = heroUIData.heroPresentationSO || heroUIData.icon;
        const float p =
            hasHero ? settings.RewardProbability() : probability * std::clamp(settings.RewardProbability(), 0.0f, 1.0f);
        BossRewardLogger::Log(fmt::format("Case#{0} probability: {1}", i + 1, p));
        const bool won = GiveMainReward(caseData, record, p, tokens);
        if (won) {
            caseData.cards = AddHeroCard(std::move(caseData.cards));
        }
        // Stored after GiveMainReward has written the outcome into it. If the second of three
        // cases wins, the row ends with two cases and two records.
        managerRewards.push_back(record);
        cases.push_back(std::move(caseData));
        if (won) {
            break;
        }
    }
    PrepareAndShowScreen(cases);
}

bool BossRewardManagerA::GiveMainReward(CaseData& caseData, RewardManagerData& record, float p, int tokens)
{
    if (!caseData.heroData.heroPresentationSO && caseData.heroData.icon) {
        return false;  // he is only shown
    }
    const float drawn = Random::Range(kLeastDraw, 1.0f);
    BossRewardLogger::Log(fmt::format("{0} > {1} (1-{2})", drawn, 1 - p, p));
    // The draw must be above 1 - p, so odds of 0.3 win above 0.7. Odds of 1 give a threshold of 0,
    // which the least draw of 0.001 passes, while odds of 0 never win.
    if (drawn <= 1 - p) {
        // Clearing the presentation in the record keeps ProcessingRewardData from unlocking him;
        // the icon in the case stays.
        record.heroPresentationSO = {};
        caseData.heroData.heroPresentationSO = {};
        BossRewardLogger::Log("NO MAIN REWARD");
        return false;
    }
    record.heroPresentationSO = heroUIData.heroPresentationSO;
    caseData.heroData.heroPresentationSO = heroUIData.heroPresentationSO;
    if (!heroUIData.heroPresentationSO && !caseData.heroData.icon) {
        record.extraTokens = tokens;  // no hero at all, so the tokens are the prize
        caseData.heroData.value = tokens;
    } else {
        record.extraTokens = 0;
    }
    BossRewardLogger::Log("GOT MAIN REWARD", Color::Green);
    return true;
}

void BossRewardManagerA::MakeOnBoardingData(CaseData& caseData, RewardManagerData& record, int tokens) const
{
    // A hero who can be won is certain here and shows 100. Otherwise the case gets the tokens
    // passed in; GenerateReward passes 0, so ProcessingRewardData then has nothing to settle.
    if (heroUIData.heroPresentationSO) {
        caseData.heroData = heroUIData;
        caseData.percents = 100;
        return;
    }
    record.extraTokens = tokens;
    caseData.heroData.value = tokens;
    caseData.percents = -1;
}

List<Ref<UIRewardCardBase>> BossRewardManagerA::AddHeroCard(List<Ref<UIRewardCardBase>> cards) const
{
    // A prize of tokens adds no card. The hero's card goes last and is built by uiCardsBuilder,
    // even in the later cases.
    if (!heroUIData.heroPresentationSO) {
        return cards;
    }
    const List<Ref<UIRewardCardBase>> hero =
        uiCardsBuilder->BuildCards({{.type = RewardType::Skin, .icon = heroUIData.icon}});
    cards.insert(cards.end(), hero.begin(), hero.end());
    return cards;
}

void BossRewardManagerA::PrepareAndShowScreen(const List<CaseData>& cases)
{
    screen->Build(cases);
    // The first case is settled here, before the player opens it; opening it later only moves on.
    ProcessingRewardData();
}

void BossRewardManagerA::OnCaseOpened()
{
    // The first opening only raises currentCase from 0 to 1, as record 0 is settled already. The
    // second settles record 1 before the count goes to 2; counting first would skip a record.
    if (currentCase > 0) {
        ProcessingRewardData();
    }
    ++currentCase;
}

void BossRewardManagerA::OnCaseClosed(bool openNextCase)
{
    if (!openNextCase || currentCase > caseRewardData.Count()) {
        CloseUIRewardScreen();
    }
}

void BossRewardManagerA::ProcessingRewardData()
{
    const RewardManagerData& record = managerRewards[currentCase];
    // UnlockSkin saves the pack itself. A prize of tokens saves it here, so it is recorded like a
    // pack that gave a hero. A record with neither changes nothing.
    if (record.heroPresentationSO) {
        UnlockSkin(record.heroPresentationSO->GetHeroSO());
    } else if (record.extraTokens > 0) {
        SaveLevelWithReward();
    }
}

void BossRewardManagerA::ToJson()
{
    RewardManagerJSON_A record{CommonJson()};
    for (const CaseRewardData& settings : caseRewardData) {
        record.casesData.push_back(nightjar::ToJson(settings));
    }
    Publish(nightjar::ToJson(record));
}

void BossRewardManagerA::LoadFromJson(std::string_view jsonData)
{
    RewardManagerJSON_A record;
    if (jsonData.empty() || !FromJson(jsonData, record)) {
        return;
    }
    LoadCommonJson(record);
    List<CaseRewardData> cases;
    // Unreadable cases are dropped, so three texts with one bad give two cases. If none can be
    // read, the present cases stay.
    for (const std::string& text : record.casesData) {
        CaseRewardData settings;
        if (!text.empty() && FromJson(text, settings)) {
            cases.push_back(settings);
        }
    }
    if (!cases.empty()) {
        caseRewardData = std::move(cases);
    }
}

void BossRewardManagerA::LoadRewardsFromJson(const RewardManagerJSON& record)
{
    // CaseStack accepts nothing but BossRewardNewA, so the stacks are read as that kind.
    LoadStacks(record, [](std::string_view json) -> std::unique_ptr<BossRewardNew> {
        return BossRewardNewA::LoadFromJSON(json);
    });
}

}  // namespace nightjar
