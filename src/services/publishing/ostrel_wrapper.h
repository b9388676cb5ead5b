#pragma once

#include "engine/base/ref.h"
#include "publisher/service_a.h"

#include <functional>

namespace nightjar {

/// Where an item came from.
enum class OstrelSourceType { Free = 1, Ads, SoftCurrency, HardCurrency };

/// The game's way to the publishers for adverts, analytics, consent and remote texts. Every call returns at once.
class OstrelWrapper {
public:
    using Text = const std::string&;
    using ChunkData = const std::optional<EventAttributes>&;

    static void ShowBanner();
    static bool IsInterstitialAvailable(Text place);
    /// This edition has no interstitials: it only logs, and `onClose` never runs.
    static void ShowInterstitial(Text place, const std::function<void()>& onClose = {});
    /// `onClose` runs only for an advert that was watched to its end, always with true, and only while `receiver`
    /// still exists.
    static void ShowRewarded(Text place, Ref<Tracked> receiver, std::function<void(bool)> onClose);
    static bool isRewardedAvailable(Text place);
    static void TrackRewardOffer(Text place);

    static void TrackEvent(Text eventName);
    /// The service takes no such event, so nothing is sent.
    static void TrackEvent(Text /*eventName*/, const EventAttributes& /*param*/) {}
    static void TrackEvent(Text eventName, int param);
    static void TrackEvent(Text eventName, int param1, int param2);
    static void TrackEvent(Text eventName, Text param1);
    static void TrackEvent(Text eventName, Text param1, Text param2);
    // The service wants the numbers before the texts.
    static void TrackEvent(Text eventName, Text param1, Text param2, int par1);
    static void TrackEvent(Text eventName, Text param1, int par1, Text param2, int par2);

    static void TrackLevelStarted(int level);
    static void TrackLevelCompleted(int level, int score, const std::optional<std::string>& extra = {});
    static void TrackLevelFailed(int level, int score, const std::optional<std::string>& extra = {});
    static void TrackLevelStageStarted(int stage);
    static void TrackLevelStageCompleted(int stage, int score);

    static void TrackChunk(Text name, Text json) { TrackEvent(name, json); }
    static void TrackChunkStarted(Text name, int sequenceNumber, ChunkData data = {});
    static void TrackChunkCompleted(ChunkData data = {});
    static void TrackChunkFailed(ChunkData data = {});

    static void TrackSoftIncome(int amount, int total, Text place);
    static void TrackSoftOutcome(int amount, int total, Text place);
    static void TrackItem(Text id);
    static void TrackItem(Text id, int ownedItems, OstrelSourceType sourceId, Text customData);
    static void TrackLoss(Text id, int ownedItems, OstrelSourceType sourceId, Text customData);
    static void TrackTutorialStep(Text tutorialName, Text stepName);

    static bool ShowRateApp();
    static bool ShowCustomRateApp();
    static bool isGdprApplicable();
    static void RevokeGdprConsent();

    static std::string GetLocalizedString(Text code);
    static bool HasLocalizedString(Text code);
    static List<std::string> LocalizeKeys();
};

}  // namespace nightjar
