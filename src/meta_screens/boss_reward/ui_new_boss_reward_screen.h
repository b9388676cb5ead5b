#pragma once

#include "meta_screens/reward_cards/ui_reward_card_base.h"

namespace nightjar {

class Animator;
class Camera;
class HeroPresentationSO;
class Image;
class ParticleSystem;
class PlayerSkinHost;
class Rectangle;
class UIBetterThanText;
class UICurrencyAdder2D;
class UIRewardCase;
class UIRewardFXController;
class UIRewardHeroBackground;
class UIRewardHeroCard;
class UIRewardPanel;
class UIRewardSpecialPanel;

/// The reward of a beaten boss: a chest opens, its cards jump out, a new hero turns in front of his background and
/// lands in his card, and the row waits to be collected; a special offer may stand above it. The screen pays the
/// coins and tokens as the cards are given and tells its manager how the player chose.
class UINewBossRewardScreen : public Component {
public:
    /// The special row was given after its advert.
    Event<> EventClaimReward;
    /// The regular row was given and has closed.
    Event<> EventContinueReward;
    /// The special offer was turned down, or there is none.
    Event<> EventCloseSpecialOffer;

    /// Once, with the cards of both rows; no special cards means no offer. Shows the screen and starts it.
    void Build(const List<Ref<UIRewardCardBase>>& uiRewardCards,
               const List<Ref<UIRewardCardBase>>& uiSpecialRewardCards);
    virtual void Close();

    void OnCaseOpened();
    void OnGiveReward(RewardType type, int amount, Vec3 position);
    Vec2 GetPositionAtCanvas(Vec3 point) const;
    static void SwitchCardParent(const Ref<UIRewardCardBase>& card, Transform& parent);

    bool HasHeroReward() const { return hasHeroReward; }
    bool HasSpecialReward() const { return hasSpecialReward; }
    Ref<UIRewardHeroCard> HeroCard() const { return heroCard; }

    static void Describe(Type<UINewBossRewardScreen>& type);

protected:
    virtual void ClearState();
    virtual void RunAnimation();
    virtual Routine AppearCards();
    virtual Routine AppearHeroModel();

    Routine AppearShadeAndLogo();
    void HideLogo();
    /// Dresses the turning hero in his skin and weapon, on the interface's layer.
    void InitHeroModel();
    /// The hero comes up, turns and settles, his animator stopped; he is left standing.
    Routine PresentHeroModel();
    void ShowLevelOverlay(bool show) const;
    void Check(Complaints& complaints) const;

    Ref<Camera> uiCamera;
    Ref<UICurrencyAdder2D> moneyAdder;
    Ref<UICurrencyAdder2D> tokenAdder;
    Ref<UIRewardPanel> regularRewardPanel;
    Ref<UIRewardSpecialPanel> specialRewardPanel;
    int currentCase = 2;
    List<Ref<UIRewardCase>> caseObjects;
    Ref<UIRewardFXController> fxController;
    Ref<UIRewardHeroBackground> heroBackground;
    Ref<Image> shadeImage;
    Ref<Transform> logoGlow;
    Ref<ParticleSystem> glowEffect;
    Ref<PlayerSkinHost> heroSkinHost;
    Ref<Animator> heroAnimator;
    Vec3 heroPositionOffset;
    Ref<Rectangle> characterModel;
    Ref<ParticleSystem> screenGlowEffect;
    Ref<Rectangle> jumpCardPosition;
    Ref<Rectangle> jumpHeroPosition;
    Ref<Rectangle> topHeroPosition;
    Ref<Rectangle> fallHeroPosition;
    float betterThanMin = 0;
    float betterThanMax = 0;
    Ref<UIBetterThanText> betterThan;
    /// What of the level's overlay, which lies over this screen's canvas, is put away while it shows: the touch
    /// surface of the stick, which would take its taps, and the level's own buttons and counters.
    List<Ref<Object>> levelOverlay;

    Ref<UIRewardHeroCard> heroCard;
    bool hasHeroReward = false;
    bool hasSpecialReward = false;
    Ref<HeroPresentationSO> heroPresentationSO;

private:
    Routine AppearChest();
    Routine AppearHeroCardFromCase();
    Routine AppearHero();
    void HeroModelGoToPosition(Vec3 point);
    void OnContinue();
    void OnCloseSpecialOffer();
    void OnClaimRewardStart();
    void OnClaimRewardDone();
};

}  // namespace nightjar
