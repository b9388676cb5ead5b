#pragma once

#include "engine/base/ref.h"
#include "publisher/service_a.h"

#include <functional>

namespace nightjar {

class Rectangle;

enum class AdResult { NotReady = -1, Success = 0, Failed = 1 };

enum class BoxEventKind { Click = 1, Show, Close, Reward, Progress, ProgressFinished, AdShown };

/// The second publisher's platform service: adverts by placement, statistics, the edition's switches, and pages of
/// its own.
///
/// Answers come in a later frame, perhaps in a later level, so each callback names its receiver and is dropped once
/// that is gone.
class IServiceB {
public:
    virtual ~IServiceB() = default;

    virtual bool IsAdReady(const std::string& placement) = 0;
    /// `level` counts from 1.
    virtual bool IsAdOnForLevel(const std::string& placement, int level) = 0;
    virtual void OpenAd(const std::string& placement) = 0;
    virtual void OpenRewardedAd(const std::string& placement, Ref<Tracked> receiver,
                                std::function<void(AdResult)> onResult) = 0;
    virtual void OpenNativeAd(const std::string& placement, Ref<Rectangle> within) = 0;
    virtual void CloseAd(const std::string& placement) = 0;
    /// In place of any earlier one.
    virtual void SetBoxCallback(Ref<Tracked> receiver, std::function<void(BoxEventKind, const std::string& info)>) = 0;

    virtual void Event(const std::string& id) = 0;
    virtual void Event(const std::string& id, const EventAttributes& attributes) = 0;
    virtual void LabelledEvent(const std::string& id, const std::string& label) = 0;
    virtual void LevelStart(const std::string& level) = 0;
    virtual void LevelFinish(const std::string& level, const std::string& result) = 0;

    virtual void RequestGameParameters(int version, Ref<Tracked> receiver, std::function<void(bool success)>) = 0;
    /// Empty for a key that it does not have.
    virtual std::string GameParameter(const std::string& key) = 0;
    /// Nothing if the read fails.
    virtual std::optional<std::string> ConfigValue(const std::string& key) = 0;
    /// Empty until the value is known.
    virtual std::string CustomSwitch(const std::string& name) = 0;

    virtual std::string Channel() = 0;
    virtual std::string ProjectId() = 0;
    virtual std::string AppId() = 0;
    virtual std::string AccountNumber() = 0;
    virtual std::string BuyUserId() = 0;

    virtual bool OffersExitDialog() = 0;
    virtual void OpenExitDialog() = 0;
    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenUserAgreement() = 0;
    virtual void OpenFeedback() = 0;
    virtual void OpenMoreGames() = 0;
    virtual void OpenWebPage(const std::string& address, const std::string& title) = 0;
    virtual void OpenDebugDialog() = 0;
};

}  // namespace nightjar
