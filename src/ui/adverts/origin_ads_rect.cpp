/*
 * Drives the publisher's native advert, banner and reward boxes, all through `Publishers::B()`.
 * Waking starts a routine that registers the box callback after a short delay, and starting opens
 * the banner. `ShowAds` hands over `realTrans` as the native advert's rectangle, which `Init`
 * places and sizes from this object's own.
 */
#include "ui/adverts/origin_ads_rect.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "meta/economy/money_adder.h"
#include "publisher/publishers.h"
#include "services/publishing/ads_name.h"

namespace nightjar {
namespace {

constexpr float kBoxCallbackDelay = 0.2f;  // seconds
constexpr int kBoxRewardCoins = 200;
constexpr float kAdvertDrop = 0.125f;  // both as shares of the advert's width
constexpr float kAdvertHeight = 0.56f;

void OnBoxEvent(BoxEventKind kind, const std::string& info)
{
    if (kind != BoxEventKind::Reward) {
        Log::Info("SetBoxCallBack info: {}", info);
        return;
    }
    Log::Info("SetBoxCallBack BoxReward info: {}", info);
    // A '-' anywhere in the info means that no coins are paid; otherwise the sum is fixed,
    // whatever the info says.
    if (info.find('-') == std::string::npos) {
        MoneyAdder::Instance()->AddGold(kBoxRewardCoins, "cheat_money", 1);
    }
}

}  // namespace

NIGHTJAR_CLASS(OriginAdsRect);

void OriginAdsRect::Describe(Type<OriginAdsRect>& type)
{
    type.Field("realTrans", &OriginAdsRect::realTrans).Required();
    type.Method("Init", &OriginAdsRect::Init);
    type.Rule(NeedsRectangle);
}

Ref<OriginAdsRect> OriginAdsRect::Instance()
{
    // An empty result is not remembered, so a later call searches again.
    if (!_Instance) {
        _Instance = Scenes::Find<OriginAdsRect>();
    }
    return _Instance;
}

void OriginAdsRect::ShowAds(const std::string& adName)
{
    Log::Info("Showing the native advert for {}", adName);
    Publishers::B().OpenNativeAd(AdsName::load_msg, realTrans);
}

void OriginAdsRect::HideAds(const std::string& adName)
{
    Log::Info("Hiding the advert {}", adName);
    Publishers::B().CloseAd(adName);
}

void OriginAdsRect::Init()
{
    rectTrans = Rectangle::Of(*this);
    const float side = std::min(rectTrans->Width(), rectTrans->Height());
    realTrans->SetLocalPosition(realTrans->LocalPosition() - kUp * (side * kAdvertDrop));
    realTrans->SetSize({side, side * kAdvertHeight});
}

Routine OriginAdsRect::MySetBoxCallBack()
{
    co_await NextFrame();
    co_await Seconds(kBoxCallbackDelay);
    Publishers::B().SetBoxCallback(this, OnBoxEvent);
}

void OriginAdsRect::OnWake()
{
    StartRoutine(MySetBoxCallBack());
}

void OriginAdsRect::OnStart()
{
    Publishers::B().OpenAd(AdsName::banner);
    Publishers::B().Event("app_home_show");
}

}  // namespace nightjar
