/*
 * Forwards the game's calls to two publisher services: rewarded adverts open through
 * `Publishers::B()`, and the other forwarded calls go to `Publishers::A()`. Besides forwarding,
 * the methods put arguments into the order that the service takes, turn the item source into a
 * number and fill in a missing answer. The class keeps no state of its own, so its methods depend
 * on no order among themselves.
 */
#include "services/publishing/ostrel_wrapper.h"

#include "engine/base/log.h"
#include "foundation/logging/dlog.h"
#include "publisher/publishers.h"

namespace nightjar {

void OstrelWrapper::ShowBanner()
{
    Publishers::A().ShowBanner();
}

bool OstrelWrapper::IsInterstitialAvailable(Text place)
{
    return Publishers::A().IsInterstitialReady(place);
}

void OstrelWrapper::ShowInterstitial(Text place, const std::function<void()>& /*onClose*/)
{
    DLog::Log({DLog::Level::Verbose}, "Show interstitial {}", place);
}

void OstrelWrapper::ShowRewarded(Text place, Ref<Tracked> receiver, std::function<void(bool)> onClose)
{
    // Capturing `place` by value copies the string, although the parameter is a reference, so the
    // log can still name the place after the caller's string is gone.
    Publishers::B().OpenRewardedAd(place, receiver, [place, onClose = std::move(onClose)](AdResult result) {
        // Any other result is only logged. The caller hears nothing of it, so it must not wait for
        // `onClose` to carry on.
        if (result != AdResult::Success) {
            Log::Info("{}广告打开失败", place);
        } else if (onClose) {
            onClose(true);
        }
    });
}

bool OstrelWrapper::isRewardedAvailable(Text place)
{
    return Publishers::A().IsRewardedReady(place);
}

void OstrelWrapper::TrackRewardOffer(Text place)
{
    Publishers::A().RewardedOfferShown(place);
}

void OstrelWrapper::TrackEvent(Text eventName)
{
    Publishers::A().Event(eventName, {});
}

void OstrelWrapper::TrackEvent(Text eventName, int param)
{
    Publishers::A().Event(eventName, {param});
}

void OstrelWrapper::TrackEvent(Text eventName, int param1, int param2)
{
    Publishers::A().Event(eventName, {param1, param2});
}

void OstrelWrapper::TrackEvent(Text eventName, Text param1)
{
    Publishers::A().Event(eventName, {param1});
}

void OstrelWrapper::TrackEvent(Text eventName, Text param1, Text param2)
{
    Publishers::A().Event(eventName, {param1, param2});
}

// A call with "a", "b" and 3 is sent as 3, "a", "b".
void OstrelWrapper::TrackEvent(Text eventName, Text param1, Text param2, int par1)
{
    Publishers::A().Event(eventName, {par1, param1, param2});
}

// A call with "a", 1, "b", 2 is sent as 1, 2, "a", "b". Only the position still tells which number
// belongs to which text: the first to the first, the second to the second.
void OstrelWrapper::TrackEvent(Text eventName, Text param1, int par1, Text param2, int par2)
{
    Publishers::A().Event(eventName, {par1, par2, param1, param2});
}

void OstrelWrapper::TrackLevelStarted(int level)
{
    Publishers::A().LevelStarted(level);
}

// The service takes `extra` first. `level` and `score` are both plain ints, so swapping them would
// still compile and report wrong figures.
void OstrelWrapper::TrackLevelCompleted(int level, int score, const std::optional<std::string>& extra)
{
    Publishers::A().LevelCompleted(extra, level, score);
}

void OstrelWrapper::TrackLevelFailed(int level, int score, const std::optional<std::string>& extra)
{
    Publishers::A().LevelFailed(extra, level, score);
}

void OstrelWrapper::TrackLevelStageStarted(int stage)
{
    Publishers::A().StageStarted(stage);
}

void OstrelWrapper::TrackLevelStageCompleted(int stage, int score)
{
    Publishers::A().StageCompleted(stage, score);
}

void OstrelWrapper::TrackChunkStarted(Text name, int sequenceNumber, ChunkData data)
{
    // When the caller leaves `data` out, it refers to a temporary that lives only until the call
    // ends.
    Publishers::A().ChunkStarted(name, sequenceNumber, data);
}

void OstrelWrapper::TrackChunkCompleted(ChunkData data)
{
    Publishers::A().ChunkCompleted(data);
}

void OstrelWrapper::TrackChunkFailed(ChunkData data)
{
    Publishers::A().ChunkFailed(data);
}

void OstrelWrapper::TrackSoftIncome(int amount, int total, Text place)
{
    Publishers::A().SoftIncome(amount, total, place);
}

void OstrelWrapper::TrackSoftOutcome(int amount, int total, Text place)
{
    Publishers::A().SoftOutcome(amount, total, place);
}

void OstrelWrapper::TrackItem(Text id)
{
    Publishers::A().ItemGained(id);
}

// The source travels as its enum number, which counts up from Free = 1, so Ads is sent as 2 and
// HardCurrency as 4. A member inserted in the middle would change the numbers sent for those after
// it.
void OstrelWrapper::TrackItem(Text id, int ownedItems, OstrelSourceType sourceId, Text customData)
{
    Publishers::A().ItemGained(id, ownedItems, static_cast<int>(sourceId), customData);
}

void OstrelWrapper::TrackLoss(Text id, int ownedItems, OstrelSourceType sourceId, Text customData)
{
    Publishers::A().ItemLost(id, ownedItems, static_cast<int>(sourceId), customData);
}

void OstrelWrapper::TrackTutorialStep(Text tutorialName, Text stepName)
{
    Publishers::A().TutorialStep(tutorialName, stepName);
}

bool OstrelWrapper::ShowRateApp()
{
    return Publishers::A().ShowRatePrompt();
}

bool OstrelWrapper::ShowCustomRateApp()
{
    return Publishers::A().ShowCustomRatePrompt();
}

bool OstrelWrapper::isGdprApplicable()
{
    // The service may have no answer yet; that counts as false, so a caller cannot tell "no" from
    // "not known".
    return Publishers::A().ConsentRulesApply().value_or(false);
}

void OstrelWrapper::RevokeGdprConsent()
{
    Publishers::A().RevokeConsent();
}

std::string OstrelWrapper::GetLocalizedString(Text code)
{
    return Publishers::A().Message(code);
}

bool OstrelWrapper::HasLocalizedString(Text code)
{
    return Publishers::A().HasMessage(code);
}

List<std::string> OstrelWrapper::LocalizeKeys()
{
    return Publishers::A().MessageCodes();
}

}  // namespace nightjar
