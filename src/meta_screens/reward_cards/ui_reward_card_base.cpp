/*
 * Gives a card's reward and plays its farewell. Give raises the event at once, with the full
 * amount, and then starts a routine that only changes what is seen, so listeners never wait for
 * it.
 */
#include "meta_screens/reward_cards/ui_reward_card_base.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nightjar {

namespace {

constexpr float kCountDownSeconds = 0.5f;  // with the fade
constexpr int kCountDownSteps = 5;
constexpr float kFadeSeconds = 0.25f;
constexpr float kIconPop = 1.25f;

}  // namespace

void UIRewardCardBase::Describe(Type<UIRewardCardBase>& type)
{
    type.Field("rectangle", &UIRewardCardBase::rectangle).Required();
    type.Field("icon", &UIRewardCardBase::icon).Required();
    type.Field("cardType", &UIRewardCardBase::cardType);
}

void UIRewardCardBase::Give(const GiveRewardEvent& event, int amount, Ref<Text> label)
{
    event.Raise(cardType, amount, GetTransform().Position());
    StartRoutine(GetCurrency(kCountDownSeconds, kCountDownSteps, amount, label));
}

Routine UIRewardCardBase::GetCurrency(float timeToReduce, int step, int amount, Ref<Text> label)
{
    // The fade is taken out of the total: 0.5 less 0.25 leaves 0.25 seconds for counting.
    const float countSeconds = timeToReduce - kFadeSeconds;
    icon->GetTransform().SetLocalScale(kIconPop);
    icon->GetTransform().TweenScale(1, countSeconds).SetEase(Ease::OutBounce);

    // An amount of 10 takes five steps of 2, 0.05 seconds apart, and shows 8, 6, 4, 2, 0. An
    // amount of 3 takes three steps of 1. With 0 there are no steps, the tests below avoid
    // dividing by zero, and the fade starts at once.
    const int steps = std::min(amount, step);
    const int decrement = steps > 0 ? amount / steps : 0;
    const float cycle = steps > 0 ? countSeconds / static_cast<float>(steps) : 0;
    int shown = amount;
    for (int done = 0; done < steps; ++done) {
        shown -= decrement;
        label->SetText(std::to_string(shown));
        co_await Seconds(cycle);
    }
    label->TweenAlpha(0, kFadeSeconds);
    icon->TweenAlpha(0, kFadeSeconds);
}

}  // namespace nightjar
