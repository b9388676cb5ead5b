/*
 * Implements the widgets of the customisation room: skin buttons, their pages, the tab bar, the
 * rarity label and two currency buttons. The display widgets make no choices and show what their
 * caller passes in. A press travels the other way, from a page's BtnPressed through one static
 * event that carries just the button's index. UnlockRandomBtn keeps itself current instead,
 * comparing its price with the wallet on enabling, on a currency event and at intervals.
 */
#include "meta/customize/customize_widgets.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "ui/wallet/path_currency_adders.h"
#include "ui/wallet/ui_currency_node.h"
#include "ui/wallet/ui_currency_node2.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {
namespace {

constexpr float kHopScale = 1.2f;
constexpr float kHopTime = 0.2f;  // seconds
constexpr float kTabTime = 0.6f;  // seconds
constexpr int kBalanceCheckFrames = 10;
constexpr float kRewardFlightSpeed = 1.5f;
constexpr Color kLockedTint{0.45f, 0.48f, 0.62f, 0.75f};

}  // namespace

NIGHTJAR_CLASS(CustomizeBtn);
NIGHTJAR_CLASS(CustomizeScrollNode);
NIGHTJAR_CLASS(CustomizeMark);
NIGHTJAR_CLASS(CustomizeLebel);
NIGHTJAR_CLASS(UnlockRandomBtn);
NIGHTJAR_CLASS(RewardCurrencyBtn);

void CustomizeBtn::Describe(Type<CustomizeBtn>& type)
{
    type.Field("btn", &CustomizeBtn::btn).Required();
    type.Field("bgImg", &CustomizeBtn::bgImg).Required();
    type.Field("iconImg", &CustomizeBtn::iconImg).Required();
}

void CustomizeBtn::SetupBtn(Ref<Sprite> bgSpr, bool active)
{
    bgImg->SetSprite(bgSpr);
    btn->SetInteractable(active);
}

void CustomizeBtn::ShowSkin(Ref<Sprite> spr, bool owned)
{
    iconImg->SetSprite(spr);
    // White is set as well as the tint because a button is reused for other skins, and a locked
    // one's colour would otherwise stay on an owned one.
    iconImg->SetColor(owned ? Color::White : kLockedTint);
}

void CustomizeScrollNode::Describe(Type<CustomizeScrollNode>& type)
{
    type.Field("btns", &CustomizeScrollNode::btns).Required();
    type.Method("BtnPressed", &CustomizeScrollNode::BtnPressed);
}

void CustomizeScrollNode::SetupNodeBtn(int i, Ref<Sprite> bgSpr, bool active)
{
    btns[i]->SetupBtn(bgSpr, active);
}

void CustomizeScrollNode::BtnPressed(int i)
{
    // The index alone does not tell the page, so a listener has to know by itself which one is in
    // view.
    CustomizeBtnPressed.Raise(i);
}

void CustomizeScrollNode::ScaleBtn(int i)
{
    Transform& button = btns[i]->GetTransform();
    // Killing the earlier tween lets a quick second call start over from 1.2, without two tweens
    // writing the same scale.
    Tweens::Kill(&button);
    button.SetLocalScale(kHopScale);
    button.TweenScale(1, kHopTime);
}

Vec3 CustomizeScrollNode::BtnPos(int i) const
{
    return btns[i]->GetTransform().Position();
}

void CustomizeMark::Describe(Type<CustomizeMark>& type)
{
    type.Field("marksRT", &CustomizeMark::marksRT).Required();
    type.Field("marksText", &CustomizeMark::marksText).Required();
}

void CustomizeMark::SetMarkText(int i, const std::string& text)
{
    marksText[i]->SetText(text);
}

void CustomizeMark::SetMarkActive(int index, bool instant)
{
    // A lone tab has nothing to stand out from.
    if (marksRT.Count() < 2) {
        return;
    }
    // Every tab is set, so the one that was active sinks without having to be remembered: with
    // three tabs and index 1 the heights become 116, 140 and 116.
    for (int i = 0; i < marksRT.Count(); ++i) {
        AnimateMark(i, static_cast<int>(i == index ? kActiveHeight : kRestingHeight), instant);
    }
}

void CustomizeMark::AnimateMark(int i, int heigth, bool instant)
{
    Rectangle& tab = *marksRT[i];
    const Vec2 size{kTabWidth, static_cast<float>(heigth)};
    // Must come before both branches, since a tween still running would overwrite the instant size
    // on its next step.
    Tweens::Kill(&tab);
    if (instant) {
        tab.SetOwnSize(size);
    } else {
        tab.TweenOwnSize(size, kTabTime).SetEase(Ease::OutElastic, 0.5f);
    }
}

void CustomizeLebel::Describe(Type<CustomizeLebel>& type)
{
    type.Field("labelText", &CustomizeLebel::labelText).Required();
    type.Field("labelImg", &CustomizeLebel::labelImg).Required();
}

void CustomizeLebel::SetLabelText(const std::string& text, Ref<Sprite> spr)
{
    labelText->SetText(text);
    labelImg->SetSprite(spr);
}

void UnlockRandomBtn::Describe(Type<UnlockRandomBtn>& type)
{
    type.Field("unlockCost", &UnlockRandomBtn::unlockCost);
    type.Field("btn", &UnlockRandomBtn::btn).Required();
    type.Field("btnIconImg", &UnlockRandomBtn::btnIconImg);
    type.Field("btnBgSprite", &UnlockRandomBtn::btnBgSprite).Required();
    type.Field("btnBgImg", &UnlockRandomBtn::btnBgImg).Required();
    type.Field("unlockCostText", &UnlockRandomBtn::unlockCostText).Required();
    type.Field("currencyNode", &UnlockRandomBtn::currencyNode).Required();
    type.Method("UnlockPressed", &UnlockRandomBtn::UnlockPressed);
    // UpdateBtn picks entry 0 or 1 without looking at the list's length, so the list must hold
    // exactly two.
    type.Rule([](const UnlockRandomBtn& button, Complaints& complaints) {
        if (button.btnBgSprite.Count() != 2) {
            complaints.emplace_back("btnBgSprite needs the look for too poor and the look for enough");
        }
    });
}

void UnlockRandomBtn::OnEnable()
{
    UICurrencyNode::UICurrencyChanged.Add(this, &UnlockRandomBtn::UpdateBtn);
    // Changes made while the button was disabled were not heard, so it catches up at once.
    UpdateBtn();
}

void UnlockRandomBtn::OnDisable()
{
    UICurrencyNode::UICurrencyChanged.Remove(this, &UnlockRandomBtn::UpdateBtn);
}

void UnlockRandomBtn::OnFrame()
{
    // The wallet tells nobody of its changes, so the button looks again now and then.
    if (Time::Frame() % kBalanceCheckFrames == 0) {
        UpdateBtn();
    }
}

void UnlockRandomBtn::UpdateBtn()
{
    // A balance equal to the price is enough: 50 covers a cost of 50, 49 does not. The look and
    // the pressable state both come from this one answer and so agree.
    const bool affordable = currencyNode->GetCurrency() >= unlockCost;
    btnBgImg->SetSprite(btnBgSprite[affordable ? 1 : 0]);
    btn->SetInteractable(affordable);
    unlockCostText->SetText(std::to_string(unlockCost));
}

void UnlockRandomBtn::UnlockPressed()
{
    // Asked again because the button's state may be some frames old. When the balance has dropped
    // below the price, the button is refreshed and this method spends nothing.
    if (currencyNode->GetCurrency() < unlockCost) {
        UpdateBtn();
        return;
    }
    currencyNode->SpendCurrency(unlockCost, "unknown");
}

void RewardCurrencyBtn::Describe(Type<RewardCurrencyBtn>& type)
{
    type.Field("currencyCount", &RewardCurrencyBtn::currencyCount);
    type.Field("currencyAdder", &RewardCurrencyBtn::currencyAdder).Required();
    type.Field("typeSpr", &RewardCurrencyBtn::typeSpr);
    type.Field("typeImg", &RewardCurrencyBtn::typeImg).Required();
    type.Field("currencyCountText", &RewardCurrencyBtn::currencyCountText).Required();
    type.Method("WatchRewardADS", &RewardCurrencyBtn::WatchRewardADS);
    type.Method("WatchRewardADSFinished", &RewardCurrencyBtn::WatchRewardADSFinished);
}

void RewardCurrencyBtn::BtnUpd()
{
    // Runs on enabling, so a count changed later needs another call to show.
    currencyCountText->SetText("+" + std::to_string(currencyCount));
}

void RewardCurrencyBtn::WatchRewardADSFinished()
{
    currencyAdder->AddCurrency(currencyCount, typeImg->GetTransform().Position(), kRewardFlightSpeed);
}

}  // namespace nightjar
