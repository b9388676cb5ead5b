#pragma once

#include "engine/base/list.h"
#include "engine/content/node.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace nightjar {

using EventValue = std::variant<int, std::string>;
using EventAttributes = std::map<std::string, std::string>;

/// The first publisher's platform service: analytics, remote configuration with its texts, the banner, the rate-us
/// prompt and privacy consent. The game reaches it through `OstrelWrapper`. Every call returns at once.
class IServiceA {
public:
    virtual ~IServiceA() = default;

    virtual bool IsInitialised() = 0;

    /// The object "game_settings" as it arrived, unchecked. Null if there is none.
    virtual const Node* GameSettings() = 0;
    /// Such as "en" or "zh".
    virtual std::string Language() = 0;
    /// Of the records in "game_messages", in their order.
    virtual List<std::string> MessageCodes() = 0;
    virtual bool HasMessage(const std::string& code) = 0;
    /// In the device's language.
    virtual std::string Message(const std::string& code) = 0;

    virtual void ShowBanner() = 0;
    virtual bool IsInterstitialReady(const std::string& placement) = 0;
    virtual bool IsRewardedReady(const std::string& placement) = 0;
    virtual void RewardedOfferShown(const std::string& placement) = 0;

    virtual void Event(const std::string& name, const List<EventValue>& values) = 0;
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted(const std::optional<std::string>& extra, int level, int score) = 0;
    virtual void LevelFailed(const std::optional<std::string>& extra, int level, int score) = 0;
    virtual void StageStarted(int stage) = 0;
    virtual void StageCompleted(int stage, int score) = 0;
    virtual void ChunkStarted(const std::string& name, int number, const std::optional<EventAttributes>& data) = 0;
    virtual void ChunkCompleted(const std::optional<EventAttributes>& data) = 0;
    virtual void ChunkFailed(const std::optional<EventAttributes>& data) = 0;
    virtual void SoftIncome(int amount, int total, const std::string& place) = 0;
    virtual void SoftOutcome(int amount, int total, const std::string& place) = 0;
    virtual void ItemGained(const std::string& id) = 0;
    virtual void ItemGained(const std::string& id, int owned, int source, const std::string& customData) = 0;
    virtual void ItemLost(const std::string& id, int owned, int source, const std::string& customData) = 0;
    virtual void TutorialStep(const std::string& tutorial, const std::string& step) = 0;

    /// Both say whether a prompt was shown.
    virtual bool ShowRatePrompt() = 0;
    virtual bool ShowCustomRatePrompt() = 0;

    /// Nothing while the service does not know.
    virtual std::optional<bool> ConsentRulesApply() = 0;
    virtual void RevokeConsent() = 0;
};

}  // namespace nightjar
