#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class ContractCardBuilder;
class Image;
class Rectangle;
class Text;
class UIButton;
class UICurrencyAdder2D;
class UIContractCardAbstract;
class UILocationBar;

/// Closes a contract: its card is crossed out, pays its reward and flies into the location's bar. When that was the
/// location's last contract, the next location is unlocked, and the screen plays once more with its contracts.
class UINewBossKillScreen : public Component {
public:
    Event<> EventClose;

    /// `nextStage` is for the screen itself, once it has moved on to a new location.
    void Appear(bool nextStage);
    void Continue();
    void SetToDefault();
    void Init();

    static void Describe(Type<UINewBossKillScreen>& type);

private:
    Routine AppearRoutine(bool nextStage);
    Routine FirstStage();
    Routine SecondStage();
    void ShowGoButton();
    Routine UnlockLocation();
    Ref<Rectangle> Panel();

    Vec2 cardsShift;
    Ref<Image> shadeImage;
    Ref<Image> ninjaImage;
    Ref<Image> rays;
    Ref<Image> newLocation;
    Ref<Text> targetText;
    Ref<Text> eliminatedText;
    Ref<Text> locationUnlocked;
    Ref<UILocationBar> locationProgressBar;
    Ref<Rectangle> cardCenter;
    Ref<Rectangle> newLocationRT;
    Ref<UIButton> goButton;
    Ref<UICurrencyAdder2D> currencyAdder;
    Ref<ContractCardBuilder> cardBuilder;

    List<Ref<UIContractCardAbstract>> cardsInitialized;
    bool needsRefill = false;
};

}  // namespace nightjar
