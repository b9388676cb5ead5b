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
    const float countSeconds = timeToReduce - kFadeSeconds;
    icon->GetTransform().SetLocalScale(kIconPop);
    icon->GetTransform().TweenScale(1, countSeconds).SetEase(Ease::OutBounce);

    const int steps = std::min(amount, step);
    for (int done = 1; done <= steps; ++done) {
        label->SetText(std::to_string(amount - done * (amount / steps)));
        co_await Seconds(countSeconds / static_cast<float>(steps));
    }
    label->TweenAlpha(0, kFadeSeconds);
    icon->TweenAlpha(0, kFadeSeconds);
}

}  // namespace nightjar
