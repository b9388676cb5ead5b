#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class Image;
class Rectangle;
class Sprite;
class Text;
class UIButton;
class UICurrencyAdder2;
class UICurrencyNode2;

/// One skin's button in the customisation room.
class CustomizeBtn : public Component {
public:
    Ref<UIButton> btn;
    Ref<Image> bgImg;
    Ref<Image> iconImg;  // the skin, which pages of every category share

    /// Its look: equipped, owned or locked. Only an owned skin can be pressed.
    void SetupBtn(Ref<Sprite> bgSpr, bool active);
    /// The skin that it stands for, and whether it is owned, which shows it in full colour.
    void ShowSkin(Ref<Sprite> spr, bool owned);

    static void Describe(Type<CustomizeBtn>& type);
};

/// A page of skin buttons. Every page tells the room through one event, whichever it is.
class CustomizeScrollNode : public Component {
public:
    /// The button with this index on its page.
    static inline Event<int> CustomizeBtnPressed;

    List<Ref<CustomizeBtn>> btns;

    void SetupNodeBtn(int i, Ref<Sprite> bgSpr, bool active);
    void BtnPressed(int i);
    /// A hop of the random unlock's highlight.
    void ScaleBtn(int i);
    Vec3 BtnPos(int i) const;

    static void Describe(Type<CustomizeScrollNode>& type);
};

/// A bar of category tabs, of which the active one stands taller.
class CustomizeMark : public Component {
public:
    static constexpr float kTabWidth = 260;
    static constexpr float kActiveHeight = 140;
    static constexpr float kRestingHeight = 116;

    List<Ref<Rectangle>> marksRT;
    List<Ref<Text>> marksText;

    void SetMarkText(int i, const std::string& text);
    void SetMarkActive(int index, bool instant);
    void AnimateMark(int i, int heigth, bool instant);

    static void Describe(Type<CustomizeMark>& type);
};

/// The rarity of the page in view.
class CustomizeLebel : public Component {
public:
    Ref<Text> labelText;
    Ref<Image> labelImg;

    void SetLabelText(const std::string& text, Ref<Sprite> spr);

    static void Describe(Type<CustomizeLebel>& type);
};

/// Pays for a random unlock. The room's `UnlockRandom` is bound to its button after `UnlockPressed`.
class UnlockRandomBtn : public Component {
public:
    int unlockCost = 50;

    void UpdateBtn();
    void UnlockPressed();

    static void Describe(Type<UnlockRandomBtn>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<UIButton> btn;
    Ref<Image> btnIconImg;
    List<Ref<Sprite>> btnBgSprite;  // too poor, and enough
    Ref<Image> btnBgImg;
    Ref<Text> unlockCostText;
    Ref<UICurrencyNode2> currencyNode;
};

/// Coins for the room's wallet, for watching an advert.
class RewardCurrencyBtn : public Component {
public:
    /// For the older coin counter. Nothing raises it.
    static inline Event<int, Vec3> AddRewardCurrency;

    int currencyCount = 50;

    void BtnUpd();
    /// Where an advert would begin. The reward comes with `WatchRewardADSFinished`.
    void WatchRewardADS() {}
    void WatchRewardADSFinished();

    static void Describe(Type<RewardCurrencyBtn>& type);

private:
    void OnEnable() override { BtnUpd(); }

    Ref<UICurrencyAdder2> currencyAdder;
    List<Ref<Sprite>> typeSpr;
    Ref<Image> typeImg;
    Ref<Text> currencyCountText;
};

}  // namespace nightjar
