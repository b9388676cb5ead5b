#include "ui/screens/contract/ui_contract_card.h"

#include "engine/content/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "foundation/timers/singleton_timer.h"
#include "meta/economy/money_adder.h"
#include "services/localisation/localized_string.h"

#include <fmt/format.h>

namespace nightjar {

namespace {

constexpr int kCountSteps = 5;
constexpr float kCountFadeTime = 0.25f;
constexpr float kCoinPop = 1.25f;
constexpr float kIncreasedMoneyScale = 1.16f;

constexpr float kCrossScale = 1.3f;

// Shares of a flight: the card shrinks over its end, and is then swapped for its stand-in.
constexpr float kShrinkFrom = 0.6f;
constexpr float kShrinkShare = 0.4f;
constexpr float kSimplifyAt = 0.95f;

}  // namespace

void UIContractCard::Describe(Type<UIContractCard>& type)
{
    type.Extends<UIContractCardAbstract>();
    type.Field("darkenBase", &UIContractCard::darkenBase);
    type.Field("headerTransform", &UIContractCard::headerTransform).Required();
    type.Field("contractText", &UIContractCard::contractText).Required();
    type.Field("moneyText", &UIContractCard::moneyText).Required();
    type.Field("canvasGroup", &UIContractCard::canvasGroup).Required();
    type.Field("moneyImage", &UIContractCard::moneyImage).Required();
    type.Field("baseImage", &UIContractCard::baseImage).Required();
    type.Field("crossImage", &UIContractCard::crossImage);
    type.Field("fakeCard", &UIContractCard::fakeCard).Required();
    type.Field("moneyIncreasedColor", &UIContractCard::moneyIncreasedColor);
}

void UIContractCard::OnWake()
{
    allChildTransforms.clear();
    for (const Ref<Rectangle>& rectangle : GetAllInChildren<Rectangle>()) {
        // The base stays out of the list, so Simplify leaves it active.
        if (rectangle != baseTransform) {
            allChildTransforms.push_back(rectangle);
        }
    }
    if (crossImage) {
        crossImage->GetObject().SetActive(false);
    }
}

void UIContractCard::Build(int contractNumber, int amount)
{
    moneyAmount = amount;
    contractText->SetText(fmt::format("{} {}", LocalizedConstants::Contract.Value(), contractNumber));
    moneyText->SetText(std::to_string(amount));
    const Ref<MoneyAdder> money = MoneyAdder::Instance();
    // The amount comes in as it is to be shown; here the coefficient decides just the look.
    // Without a MoneyAdder the text stays plain.
    if (money && money->HasMoneyCoefficient() && money->moneyCoefficient > 1) {
        moneyText->SetColor(moneyIncreasedColor);
        Transform& shown = moneyText->GetTransform();
        // Multiplies the present scale, so Build is meant to run once per card: twice would give
        // 1.16 * 1.16, about 1.35.
        shown.SetLocalScale(shown.LocalScale() * kIncreasedMoneyScale);
    }
    headerTransform->SetAnchoredX(0);
}

void UIContractCard::Materialize(float shiftUp, float time)
{
    canvasGroup->SetAlpha(0);
    canvasGroup->TweenAlpha(1, time * 0.5f).SetEase(Ease::OutQuad);
    // Read before the base is moved, since it is where the drop ends. A call during the drop would
    // take a point in mid-air as the place.
    const Vec2 place = baseTransform->AnchoredPosition();
    baseTransform->SetAnchoredY(shiftUp);
    baseTransform->TweenAnchoredPosition(place, time).SetEase(Ease::OutBounce);
}

void UIContractCard::ChangeBaseColor(bool darken, float time)
{
    Tweens::Kill(baseImage.Get());
    baseImage->TweenColor(darken ? darkenBase : Color::White, time);
}

void UIContractCard::ShowCross(float time)
{
    if (!crossImage) {
        return;
    }
    crossImage->GetObject().SetActive(true);
    crossImage->SetAlpha(0);
    crossImage->GetTransform().SetLocalScale(kCrossScale);
    crossImage->TweenAlpha(1, time);
    crossImage->GetTransform().TweenScale(1, time);
}

void UIContractCard::ReduceMoney(float timeToReduce)
{
    StartRoutine(GiveMeMoney(timeToReduce));
}

Vec3 UIContractCard::GetMoneyFlyOutPos() const
{
    return moneyImage->GetTransform().Position();
}

// For a flight of 1 s the shrinking runs from 0.6 to 1 s, ending together with the move, and the
// swap comes at 0.95 s, just before both end.
void UIContractCard::FlyInBar(Vec2 pos, float targetScale, float flightTime)
{
    baseTransform->TweenPosition(Vec3(pos, 0), flightTime).SetEase(Ease::InBack);
    baseTransform->TweenScale(targetScale, flightTime * kShrinkShare)
        .SetDelay(flightTime * kShrinkFrom)
        .SetEase(Ease::InQuad);
    // The card may be gone before the timer fires, hence the Ref and the check.
    const Ref<UIContractCard> self(this);
    SingletonTimer::AddTimer(flightTime * kSimplifyAt, [self] {
        if (self) {
            self->Simplify();
        }
    });
}

void UIContractCard::Simplify()
{
    for (const Ref<Rectangle>& rectangle : allChildTransforms) {
        rectangle->GetObject().SetActive(false);
    }
    fakeCard->GetObject().SetActive(true);
    if (crossImage) {
        crossImage->GetObject().SetActive(false);
    }
}

Routine UIContractCard::GiveMeMoney(float timeToReduce)
{
    int value = moneyAmount;
    const int step = moneyAmount / kCountSteps;
    // The steps share what the final fade leaves: for 1.25 s, five cycles of 0.2 s and then 0.25
    // s. timeToReduce has to be more than 0.25 for the cycle to be positive.
    const float cycle = (timeToReduce - kCountFadeTime) / kCountSteps;
    for (int i = 0; i < kCountSteps; ++i) {
        // An amount of 500 shows 400, 300, 200, 100 and 0, the first without a wait. moneyAmount
        // itself is left as it was, so MoneyAmount() still returns the full reward.
        value -= step;
        moneyText->SetText(std::to_string(value));
        moneyImage->GetTransform().SetLocalScale(kCoinPop);
        moneyImage->GetTransform().TweenScale(1, cycle * 0.7f);
        co_await Seconds(cycle);
    }
    moneyText->TweenAlpha(0, kCountFadeTime);
    moneyImage->TweenAlpha(0, kCountFadeTime);
}

}  // namespace nightjar
