/*
 * Keeps the button in step with whether `Publishers::B()` has an advert for `adPlace`, and opens
 * that advert on a tap. `OnFrame` refreshes `adAvailable`, and opening and the scale animation
 * read this stored flag instead of asking again. A success reported by the advert raises
 * `rewardedClick`, so listeners should give the reward there and not on the tap.
 */
#include "ui/adverts/ui_ad_button.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "levels/startup/game_start_custom.h"
#include "publisher/publishers.h"
#include "services/publishing/ostrel_wrapper.h"

namespace nightjar {

NIGHTJAR_CLASS(UIAdButton);

void UIAdButton::Describe(Type<UIAdButton>& type)
{
    type.Extends<UIButton>();
    type.Field("adImage", &UIAdButton::adImage).Required();
    type.Field("loadingImage", &UIAdButton::loadingImage).Required();
    type.Field("adPlace", &UIAdButton::adPlace).Required();
    type.Field("rewardedClick", &UIAdButton::rewardedClick);
    type.Field("adAvailable", &UIAdButton::adAvailable);
    type.Rule(&UIAdButton::Check);
}

void UIAdButton::OnPointerUp(const Pointer& pointer)
{
    UIButton::OnPointerUp(pointer);
    // Only a finger lifted on the button asks for the advert, as a tap does elsewhere: sliding off, or a drag of
    // the view the button lies in, lets the player change his mind.
    if (pointer.overPressed && !pointer.canceled && CanAct()) {
        OpenAdvert();
    }
}

void UIAdButton::OnEnable()
{
    UIButton::OnEnable();
    OstrelWrapper::TrackRewardOffer(adPlace);
    if (Publishers::B().IsAdReady(adPlace)) {
        Publishers::B().Event("ad_video_ready", {{"ad_pos", adPlace}});
    }
}

void UIAdButton::OnFrame()
{
    adAvailable = Publishers::B().IsAdReady(adPlace);
    // Where `IsAudioShowAds` is false only the icon stays hidden; the rest of its holder still
    // appears, and the button still opens the advert.
    adImage->GetObject().SetActive(adAvailable && GameStartCustom::IsAudioShowAds);
    loadingImage->GetObject().SetActive(!adAvailable);
    IconHolder()->GetObject().SetActive(adAvailable);
}

Routine UIAdButton::AutoScaleAnimationRoutine()
{
    // Checked once, at the start: without an advert the routine ends at once instead of waiting
    // for one.
    if (adAvailable) {
        co_await UIButton::AutoScaleAnimationRoutine();
    }
}

void UIAdButton::OpenAdvert()
{
    if (!adAvailable) {
        return;
    }
    // The callback captures a bare `this`, so the button must also be passed as the receiver,
    // which stops the callback from running once the button is gone.
    OstrelWrapper::ShowRewarded(adPlace, this, [this](bool success) {
        if (success) {
            rewardedClick.Raise();
        }
    });
}

// Usually the icon's parent, but its grandparent for the two places named here: with button, box,
// row and icon nested in that order, the box and not the row. The result is null if the icon has
// no parent.
Ref<Transform> UIAdButton::IconHolder() const
{
    const Ref<Transform> parent = adImage->GetTransform().Parent();
    const bool nested = adPlace == "double_mfzs" || adPlace == "gift_mfzs";
    return nested && parent ? parent->Parent() : parent;
}

void UIAdButton::Check(Complaints& complaints) const
{
    if (!adImage || !loadingImage) {
        return;
    }
    // A button that switched itself off would never learn that an advert is ready.
    const Ref<Transform> holder = IconHolder();
    if (!holder || holder == &GetTransform() || !holder->IsUnder(GetTransform())) {
        complaints.emplace_back(
            "what holds adImage is hidden while no advert is ready, so it must lie inside the button");
    } else if (loadingImage->GetTransform().IsUnder(*holder)) {
        complaints.emplace_back("loadingImage must lie outside what holds adImage, or it is never seen");
    }
}

}  // namespace nightjar
