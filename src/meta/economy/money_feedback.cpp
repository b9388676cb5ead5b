/*
 * Listens for arriving coins, adds them to a running sum and shows it over the hero, with a haptic
 * tick. Flew restarts the timer that OnFrame advances, and once the timer passes forgetTime the
 * sum starts again from zero, except in a gem rush.
 */
#include "meta/economy/money_feedback.h"

#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "levels/progression/level_manager.h"
#include "meta/economy/money_adder.h"
#include "services/haptics/singleton_haptic.h"
#include "ui/overhead/overhead_text.h"

namespace nightjar {

NIGHTJAR_CLASS(MoneyFeedback);

namespace {

constexpr int kTextPriority = 1;
constexpr float kWholeLevel = 100000;  // seconds

bool InGemRush()
{
    return LevelManager::Instance()->GetLevelGameMode() == GameModeType::GemRush;
}

}  // namespace

void MoneyFeedback::Describe(Type<MoneyFeedback>& type)
{
    type.Field("textRender", &MoneyFeedback::textRender).Required();
    type.Field("moneyIcon", &MoneyFeedback::moneyIcon).Required();
    type.Field("forgetTime", &MoneyFeedback::forgetTime);
    type.Field("collectedAmount", &MoneyFeedback::collectedAmount);
}

void MoneyFeedback::OnStart()
{
    MoneyAdder::Instance()->EventMoneyFlyIn.Add(this, &MoneyFeedback::Flew);
    isGemRush = InGemRush();
}

void MoneyFeedback::OnFrame()
{
    lastFlewTimer += Time::Delta();
    // With forgetTime at 1, coins of 5 and 5 that come 0.8 seconds apart show +10, while a third
    // 1.2 seconds later starts again at its own amount.
    if (!isGemRush && lastFlewTimer > forgetTime) {
        collectedAmount = 0;
    }
}

void MoneyFeedback::Flew(int amount)
{
    if (!IsEnabled()) {
        return;
    }
    // The timer still holds the gap since the coin before, so this test must come before the
    // reset.
    if (lastFlewTimer > hapticFrequency) {
        SingletonHaptic::ForceHaptic(HapticKind::Selection);
    }
    lastFlewTimer = 0;
    collectedAmount += amount;
    textRender->SetTextWithIcon(kTextPriority, "+" + std::to_string(collectedAmount), Color::White, moneyIcon,
                                InGemRush() ? kWholeLevel : forgetTime);
}

}  // namespace nightjar
