#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Image;
class Text;
class UIButton;
class UICurrencyNode2;
class UIDeathScreenReward;
class UILastChancePopup;

/// Tells the player that the contract has failed, and reports what he chooses to do about it. On a pack's first level
/// he can only restart; later on he gets a last chance. It stays open until the next scene is loaded.
class UIDeathScreen : public Component {
public:
    /// Back to the pack's first level.
    Event<> EventContractRestarted;
    /// The failed level again, paid for by watching an advert.
    Event<> EventContractContinued;
    /// The failed level again, for one free revive. The owner may refuse.
    Event<> EventContractContinuedJifen;

    void Appear();
    void SetToDefault();

    void RestartPressed();
    void OnRevive();
    void OnReviveJifen();
    void OnLoseProgressPopup();
    void ConfirmRestartContract();

    static void Describe(Type<UIDeathScreen>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine AppearRoutine();
    void PayCompensation();

    Ref<Image> failedImage;
    Ref<Image> shade;
    Ref<Text> contractText;
    Ref<Text> failedText;
    Ref<UILastChancePopup> lastChanceObject;
    Ref<UIDeathScreenReward> deathScreenReward;
    Ref<UIButton> restartBtn;
    Ref<UICurrencyNode2> powersNode;
};

}  // namespace nightjar
