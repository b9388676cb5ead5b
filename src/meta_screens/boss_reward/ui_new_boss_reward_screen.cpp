/*
 * Plays the reward sequence after a boss as a chain of routines. Build wires up the panels, looks
 * for a hero card and starts AppearChest; the chest's own opened event then starts AppearCards.
 * From there two flags set in Build, hasHeroReward and hasSpecialReward, decide which steps run
 * and which panel receives the hero. The panels' requests come back as events: rewards go to the
 * currency adders, and closing or claiming is passed on through the screen's own events. Close
 * ends the show and brings back the level overlay.
 */
#include "meta_screens/boss_reward/ui_new_boss_reward_screen.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/layers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "foundation/timers/singleton_timer.h"
#include "meta/heroes/hero_presentation_so.h"
#include "meta/items/player_weapon.h"
#include "meta/rewards/boss_reward_new.h"
#include "meta_screens/boss_reward/reward_sound.h"
#include "meta_screens/boss_reward/ui_reward_case.h"
#include "meta_screens/boss_reward/ui_reward_fx_controller.h"
#include "meta_screens/boss_reward/ui_reward_hero_background.h"
#include "meta_screens/boss_reward/ui_reward_special_panel.h"
#include "meta_screens/reward_cards/ui_reward_hero_card.h"
#include "player/visuals/player_color_changer.h"
#include "player/weapons/skins/weapon_skin_x.h"
#include "player/weapons/weapon_gameplay_controller.h"
#include "ui/wallet/ui_currency_adder2d.h"
#include "ui/widgets/ui_better_than_text.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

NIGHTJAR_CLASS(UINewBossRewardScreen);

namespace {

constexpr std::string_view kRewardPlace = "boss_reward_screen";
// These must match the names of the hero animator's bool and trigger.
constexpr std::string_view kTwoHanded = "Two Handed";
constexpr std::string_view kCrawl = "Crawl";

// The shade and the logo.
constexpr float kBeforeShade = 0.2f;
constexpr float kBeforeLogo = 0.15f;
constexpr float kLogoFrom = 0.3f;
constexpr float kLogoSeconds = 0.3f;
constexpr float kAfterLogo = 0.65f;
constexpr float kLogoHideTo = 0.8f;
constexpr float kBetterThanShown = 1;

// The chest.
constexpr float kChestSoundDelay = 1;  // the lid comes up about a second after the trigger
constexpr float kAfterOpenTrigger = 0.7f;

// The cards.
constexpr float kBeforeCards = 0.6f;
constexpr float kNoHeroPause = 0.55f;
constexpr float kBeforeTitle = 0.35f;
constexpr float kHeroCardDelay = 0.1f;
constexpr float kHeroPreviewDelay = 0.3f;
constexpr float kBeforeGlow = 0.25f;
constexpr float kBeforeCross = 1;

// The hero.
constexpr float kAfterBackground = 0.07f;
constexpr float kAfterFlash = 0.1f;
constexpr float kHeroShown = 1.7f;
constexpr float kAfterHeroBackground = 0.3f;

constexpr float kModelSmall = 15;
constexpr float kModelBig = 55;
constexpr float kModelGrowSeconds = 0.15f;
constexpr float kModelRiseSeconds = 0.1f;
constexpr float kModelSpinDegrees = 540;
constexpr float kModelSpinSeconds = 0.3f;
constexpr float kModelFallSeconds = 0.2f;
constexpr float kModelInCard = 40;
constexpr float kModelShrinkSeconds = 0.2f;
constexpr float kModelFlySeconds = 0.4f;

}  // namespace

void UINewBossRewardScreen::Describe(Type<UINewBossRewardScreen>& type)
{
    type.Field("uiCamera", &UINewBossRewardScreen::uiCamera).Required();
    type.Field("moneyAdder", &UINewBossRewardScreen::moneyAdder).Required();
    type.Field("tokenAdder", &UINewBossRewardScreen::tokenAdder).Required();
    type.Field("regularRewardPanel", &UINewBossRewardScreen::regularRewardPanel).Required();
    // Optional, but Build uses it without a test as soon as there are special cards.
    type.Field("specialRewardPanel", &UINewBossRewardScreen::specialRewardPanel);
    type.Field("currentCase", &UINewBossRewardScreen::currentCase);
    type.Field("caseObjects", &UINewBossRewardScreen::caseObjects);
    type.Field("fxController", &UINewBossRewardScreen::fxController).Required();
    type.Field("heroBackground", &UINewBossRewardScreen::heroBackground).Required();
    type.Field("shadeImage", &UINewBossRewardScreen::shadeImage).Required();
    type.Field("logoGlow", &UINewBossRewardScreen::logoGlow).Required();
    type.Field("glowEffect", &UINewBossRewardScreen::glowEffect);
    type.Field("heroSkinHost", &UINewBossRewardScreen::heroSkinHost).Required();
    type.Field("heroAnimator", &UINewBossRewardScreen::heroAnimator).Required();
    type.Field("heroPositionOffset", &UINewBossRewardScreen::heroPositionOffset);
    type.Field("characterModel", &UINewBossRewardScreen::characterModel).Required();
    type.Field("screenGlowEffect", &UINewBossRewardScreen::screenGlowEffect).Required();
    type.Field("jumpCardPosition", &UINewBossRewardScreen::jumpCardPosition).Required();
    type.Field("jumpHeroPosition", &UINewBossRewardScreen::jumpHeroPosition).Required();
    type.Field("topHeroPosition", &UINewBossRewardScreen::topHeroPosition).Required();
    type.Field("fallHeroPosition", &UINewBossRewardScreen::fallHeroPosition).Required();
    type.Field("betterThanMin", &UINewBossRewardScreen::betterThanMin);
    type.Field("betterThanMax", &UINewBossRewardScreen::betterThanMax);
    type.Field("betterThan", &UINewBossRewardScreen::betterThan).Required();
    type.Field("levelOverlay", &UINewBossRewardScreen::levelOverlay);
    type.Rule(&UINewBossRewardScreen::Check);
}

void UINewBossRewardScreen::Check(Complaints& complaints) const
{
    // RunAnimation switches the screen on after Build has cleared it; one authored active would be
    // on show before that.
    if (GetObject().IsActiveSelf()) {
        complaints.emplace_back("a boss reward screen must be authored inactive");
    }
    // AppearChest and AppearHero index the list without a test. With three cases the index may be
    // 0 to 2, and an empty list always fails.
    if (!caseObjects.HasIndex(currentCase)) {
        complaints.emplace_back("the case that opens must be one of the case objects");
    }
}

// Meant to run once per screen, as the handlers it adds are not removed here. Subscribe to the
// screen's events before calling it, since one of them may be raised during the call.
void UINewBossRewardScreen::Build(const List<Ref<UIRewardCardBase>>& uiRewardCards,
                                  const List<Ref<UIRewardCardBase>>& uiSpecialRewardCards)
{
    hasSpecialReward = !uiSpecialRewardCards.empty();
    regularRewardPanel->Build(uiRewardCards, hasSpecialReward);
    regularRewardPanel->EventClosePanel.Add(this, &UINewBossRewardScreen::OnContinue);
    regularRewardPanel->EventGiveReward.Add(this, &UINewBossRewardScreen::OnGiveReward);
    if (hasSpecialReward) {
        specialRewardPanel->Build(uiSpecialRewardCards, true);
        specialRewardPanel->EventClosePanel.Add(this, &UINewBossRewardScreen::OnCloseSpecialOffer);
        specialRewardPanel->EventClaimRewardStart.Add(this, &UINewBossRewardScreen::OnClaimRewardStart);
        specialRewardPanel->EventClaimRewardDone.Add(this, &UINewBossRewardScreen::OnClaimRewardDone);
        specialRewardPanel->EventGiveReward.Add(this, &UINewBossRewardScreen::OnGiveReward);
    } else {
        // With no offer to close, the event is raised at once, so whoever waits for the offer's
        // end is not left waiting.
        EventCloseSpecialOffer.Raise();
    }

    // Only one list is searched: the special cards if there are any, otherwise the regular ones.
    // The first skin wins, and a skin among the regular cards is not presented when an offer
    // exists.
    for (const Ref<UIRewardCardBase>& card : hasSpecialReward ? uiSpecialRewardCards : uiRewardCards) {
        if (card->GetType() == RewardType::Skin) {
            // A card of type Skin must be a UIRewardHeroCard; the cast to a reference throws for
            // anything else.
            heroCard = &dynamic_cast<UIRewardHeroCard&>(*card);
            hasHeroReward = true;
            heroPresentationSO = heroCard->HeroPresentationSo();
            break;
        }
    }

    ClearState();
    for (const Ref<UIRewardCase>& chest : caseObjects) {
        chest->EventCaseOpened.Add(this, &UINewBossRewardScreen::OnCaseOpened);
    }
    betterThan->Init(betterThanMin, betterThanMax, Random::Value());
    // Comes last, because the routines read the flags, the hero card and the handlers set above.
    RunAnimation();
}

void UINewBossRewardScreen::ClearState()
{
    for (const Ref<UIRewardCase>& chest : caseObjects) {
        chest->SetActive(false);
    }
    shadeImage->GetObject().SetActive(false);
    logoGlow->GetObject().SetActive(false);
    if (specialRewardPanel) {
        specialRewardPanel->GetObject().SetActive(false);
    }
}

void UINewBossRewardScreen::ShowLevelOverlay(bool show) const
{
    for (const Ref<Object>& part : levelOverlay) {
        part->SetActive(show);
    }
}

void UINewBossRewardScreen::RunAnimation()
{
    // Stays hidden until Close, so each run needs a Close to give the overlay back.
    ShowLevelOverlay(false);
    // The screen is authored inactive, so it is switched on before its routine starts.
    GetObject().SetActive(true);
    StartRoutine(AppearChest());
}

Routine UINewBossRewardScreen::AppearShadeAndLogo()
{
    co_await Seconds(kBeforeShade);
    shadeImage->GetObject().SetActive(true);
    co_await Seconds(kBeforeLogo);
    logoGlow->SetLocalScale(kLogoFrom);
    logoGlow->GetObject().SetActive(true);
    logoGlow->TweenScale(1, kLogoSeconds).SetEase(Ease::OutQuad);
    // The logo grows during the first 0.3 s of this wait and stands still for the other 0.35 s.
    // The whole routine takes 0.2 + 0.15 + 0.65 = 1 s.
    co_await Seconds(kAfterLogo);
}

// Ends once the effects are up and does not start the cards itself. That is left to
// EventCaseOpened, so a chest that never raises it stops the sequence here.
Routine UINewBossRewardScreen::AppearChest()
{
    co_await AppearShadeAndLogo();
    co_await betterThan->AppearRoutine();
    co_await Seconds(kBetterThanShown);
    co_await betterThan->DisappearRoutine();

    const Ref<UIRewardCase> chest = caseObjects[currentCase];
    chest->SetActive(true);
    chest->OpenCase();
    // Runs on a timer beside the routine: the effects appear 0.7 s after the trigger and the sound
    // follows 0.3 s later.
    SingletonTimer::AddTimer(kChestSoundDelay, [] { PlayRewardSound(AudioPlace::UI_Boss_Chest_Open); });
    co_await Seconds(kAfterOpenTrigger);
    fxController->AppearFX();
}

void UINewBossRewardScreen::OnCaseOpened()
{
    StartRoutine(AppearCards());
}

// Has two ways in and two ways out. With a hero, his card and model are presented first; without
// one, the logo, effects and chest are put away here. Then the regular cards move up, and either
// the regular panel finishes alone or the special offer follows.
Routine UINewBossRewardScreen::AppearCards()
{
    co_await Seconds(kBeforeCards);
    co_await regularRewardPanel->JumpOutCards();
    if (hasHeroReward) {
        co_await AppearHeroCardFromCase();
        co_await AppearHero();
        if (hasSpecialReward) {
            specialRewardPanel->SpecialOfferAppear();
        } else {
            // The authored offset is meant for the special panel's card; on the regular panel the
            // model flies to the card's position itself.
            heroPositionOffset = Vec3(0);
        }
        const Vec3 cardAt =
            hasSpecialReward ? specialRewardPanel->HeroCardPosition() : regularRewardPanel->HeroCardPosition();
        // Not awaited: the model is still flying while the title appears and the cards begin to
        // move.
        HeroModelGoToPosition(cardAt + heroPositionOffset);
    } else {
        co_await Seconds(kNoHeroPause);
        HideLogo();
        fxController->HideFX();
        co_await caseObjects[currentCase]->HideCase();
        co_await Seconds(kBeforeTitle);
    }

    regularRewardPanel->AppearTitle();
    // Without an offer the hero card and preview come in while the cards move up; with one they
    // wait until that move is done. Both are started on the panel, so they run beside this
    // routine.
    if (!hasSpecialReward) {
        regularRewardPanel->StartRoutine(regularRewardPanel->AppearHeroCard(kHeroCardDelay));
        regularRewardPanel->StartRoutine(regularRewardPanel->AppearHeroPreview(kHeroPreviewDelay));
    }
    co_await regularRewardPanel->MoveCardsToTop();

    // With an offer on screen GoDown is held back until OnCloseSpecialOffer.
    if (!hasSpecialReward) {
        regularRewardPanel->StartRoutine(regularRewardPanel->GoDown());
        co_return;
    }
    // With a hero this is the second call, after the one made before his flight, so
    // SpecialOfferAppear has to bear being repeated.
    specialRewardPanel->SpecialOfferAppear();
    regularRewardPanel->StartRoutine(regularRewardPanel->AppearHeroCard(kHeroCardDelay));
    regularRewardPanel->StartRoutine(regularRewardPanel->AppearHeroPreview(kHeroPreviewDelay));
    specialRewardPanel->ShowOrTitle();
    co_await specialRewardPanel->AppearSpecialCards();
    co_await Seconds(kBeforeGlow);
    if (glowEffect) {
        glowEffect->GetObject().SetActive(true);
        glowEffect->Play();
    }
    // The cross comes 0.25 + 1 = 1.25 s after the special cards are in, so the offer cannot be
    // closed with it earlier.
    co_await Seconds(kBeforeCross);
    specialRewardPanel->ShowCrossButton();
}

Routine UINewBossRewardScreen::AppearHeroCardFromCase()
{
    if (!heroCard) {
        co_return;
    }
    PlayRewardSound(AudioPlace::UI_Hero_Card_Appear);
    // The card leaves the chest in the regular panel's holder even if it belongs to the special
    // offer; AppearHero moves it to the other holder later.
    SwitchCardParent(heroCard, regularRewardPanel->CardsHolder());
    co_await heroCard->AppearFromCase(jumpCardPosition->AnchoredPosition().y);
}

// Shows the hero in full between the chest and the cards. Without the skin's own AnimationOffset
// it takes 0.07 + 0.1 + 0.2 + 1.7 + 0.3 = 2.37 s. Needs heroCard and heroPresentationSO, so
// AppearCards calls it only when Build found a skin.
Routine UINewBossRewardScreen::AppearHero()
{
    heroBackground->InitAndAppear(*heroPresentationSO->GetHeroSO());
    co_await Seconds(kAfterBackground);
    screenGlowEffect->GetObject().SetActive(true);
    screenGlowEffect->Play();
    co_await Seconds(kAfterFlash);

    // The chest scene is dropped in one step, 0.1 s after the screen glow starts, with no tweens
    // of its own.
    logoGlow->GetObject().SetActive(false);
    caseObjects[currentCase]->SetActive(false);
    fxController->ActivateParticles(false);
    fxController->DisappearObjects();
    // Hidden before it changes parent, so its jump to the other holder is not seen.
    heroCard->SetActive(false);
    if (hasSpecialReward) {
        SwitchCardParent(heroCard, specialRewardPanel->CardsHolder());
    }
    co_await AppearHeroModel();

    BossRewardNew::IncreaseShowedSkinCounter();
    co_await Seconds(kHeroShown);
    // Started on the background and not awaited; this routine goes on after 0.3 s whether or not
    // the hiding is finished.
    heroBackground->StartRoutine(heroBackground->HideHeroBG());
    co_await Seconds(kAfterHeroBackground);
}

// Dresses the model for display: the skin without its weapon first, then copies of up to two
// weapons, then the stance that suits them.
void UINewBossRewardScreen::InitHeroModel()
{
    heroSkinHost->GetObject().SetActive(true);
    heroPresentationSO->Skin().SetWithoutWeapon(heroSkinHost);
    const int uiLayer = Layers::Named("UI");
    const Ref<SkinnedRenderer> body = heroSkinHost->BodyRenderer();
    body->GetObject().SetLayer(uiLayer);
    PlayerColorChanger::ClearMaterial(body);
    for (const Ref<Renderer>& renderer : heroSkinHost->AdditionalRenderers()) {
        PlayerColorChanger::ClearMaterial(renderer);
    }

    bool twoHanded = false;
    for (const Ref<PlayerWeapon>& original : {heroPresentationSO->Weapon(), heroPresentationSO->AdditionalWeapon()}) {
        if (!original) {
            continue;
        }
        // Works on a copy, because the gameplay part is removed and the layer changed below, and
        // the presentation's own weapon must keep both.
        const Ref<PlayerWeapon> weapon = Instantiate(original);
        if (weapon->MyWeaponGameplay()) {
            Destroy(Ref<Component>(weapon->MyWeaponGameplay().Get()));
        }
        PlayerSkinHost::SetUILayerToWeapon(weapon);
        PlayerWeapon::CreateWeapon(heroSkinHost, weapon);
        // One two-handed weapon of the two is enough, and a later one-handed weapon does not reset
        // it.
        twoHanded = twoHanded || (weapon->MyWeaponSkin() && weapon->MyWeaponSkin()->TwoHanded());
    }
    if (twoHanded) {
        heroAnimator->SetBool(kTwoHanded, true);
        heroAnimator->SetTrigger(kCrawl);
    }
}

// Growing, rising and spinning start together and last 0.15, 0.1 and 0.3 s. The routine returns as
// the fall begins, not when it ends.
Routine UINewBossRewardScreen::PresentHeroModel()
{
    InitHeroModel();
    characterModel->GetObject().SetActive(true);
    characterModel->SetLocalScale(kModelSmall);
    characterModel->TweenScale(kModelBig, kModelGrowSeconds).SetEase(Ease::OutSine);
    characterModel->SetAnchoredPosition(jumpHeroPosition->AnchoredPosition());
    characterModel->TweenAnchoredY(topHeroPosition->AnchoredPosition().y, kModelRiseSeconds).SetEase(Ease::OutBounce);
    // 540 degrees is one and a half turns, so the model ends facing opposite to the way it
    // started.
    characterModel->TweenRotateBy({0, kModelSpinDegrees, 0}, kModelSpinSeconds);
    PlayRewardSound(AudioPlace::Key_Pickup);
    // Decides the pose: the animator runs for this long and is then frozen, so the hero falls and
    // flies to his card in the pose reached.
    co_await Seconds(heroPresentationSO->AnimationOffset());

    heroAnimator->SetEnabled(false);
    characterModel->TweenAnchoredY(fallHeroPosition->AnchoredPosition().y, kModelFallSeconds).SetEase(Ease::OutBounce);
}

Routine UINewBossRewardScreen::AppearHeroModel()
{
    co_await PresentHeroModel();
    // PresentHeroModel does not wait for its last tween, so the fall is waited out here with the
    // same constant.
    co_await Seconds(kModelFallSeconds);
}

// Takes x and y as an anchored position and z as a local one. The axes are tweened apart because
// their easings differ, which bends the path. All three last 0.4 s, so the end of the z tween is
// the end of the flight and can hide the model. The shrinking from 55 to 40 is done halfway.
void UINewBossRewardScreen::HeroModelGoToPosition(Vec3 point)
{
    characterModel->TweenScale(kModelInCard, kModelShrinkSeconds).SetEase(Ease::OutSine);
    characterModel->TweenAnchoredY(point.y, kModelFlySeconds).SetEase(hasSpecialReward ? Ease::InBack : Ease::Linear);
    characterModel->TweenAnchoredX(point.x, kModelFlySeconds).SetEase(Ease::InOutSine);
    characterModel->TweenLocalZ(point.z, kModelFlySeconds).SetEase(Ease::InOutSine).OnComplete([this] {
        characterModel->GetObject().SetActive(false);
    });
}

// Used when there is no hero; AppearHero switches the logo off without a tween.
void UINewBossRewardScreen::HideLogo()
{
    logoGlow->TweenScale(kLogoHideTo, kLogoSeconds).SetEase(Ease::InBack).OnComplete([this] {
        logoGlow->GetObject().SetActive(false);
    });
}

// Skins bring no currency and are left out. Tokens go to their own adder, and every other type
// counts as money.
void UINewBossRewardScreen::OnGiveReward(RewardType type, int amount, Vec3 position)
{
    if (type == RewardType::Skin) {
        return;
    }
    const Ref<UICurrencyAdder2D> adder = type == RewardType::Token ? tokenAdder : moneyAdder;
    const Vec2 onScreen = GetPositionAtCanvas(position);
    adder->AddCurrency(Vec3(onScreen, 0), amount, std::string(kRewardPlace));
}

Vec2 UINewBossRewardScreen::GetPositionAtCanvas(Vec3 point) const
{
    // The card's world point becomes a screen point for the adder, and its depth is dropped.
    return Vec2(uiCamera->WorldToScreen(point));
}

void UINewBossRewardScreen::SwitchCardParent(const Ref<UIRewardCardBase>& card, Transform& parent)
{
    if (!card) {
        return;
    }
    card->GetTransform().SetParent(&parent);
    // Set after the new parent, so the card lands on the holder whatever offset it had under the
    // old one.
    card->GetTransform().SetPosition(parent.Position());
}

void UINewBossRewardScreen::OnContinue()
{
    EventContinueReward.Raise();
}

void UINewBossRewardScreen::OnCloseSpecialOffer()
{
    // The step AppearCards skipped because an offer was on screen.
    regularRewardPanel->StartRoutine(regularRewardPanel->GoDown());
    EventCloseSpecialOffer.Raise();
}

void UINewBossRewardScreen::OnClaimRewardStart()
{
    // The regular reward goes when the claim starts, while EventClaimReward waits until the claim
    // is done.
    regularRewardPanel->HideReward();
}

void UINewBossRewardScreen::OnClaimRewardDone()
{
    EventClaimReward.Raise();
}

// Cuts the screen off at once, with no fade. None of the handlers here calls it, so continuing or
// claiming does not close the screen by itself.
void UINewBossRewardScreen::Close()
{
    ShowLevelOverlay(true);
    shadeImage->GetObject().SetActive(false);
    GetObject().SetActive(false);
}

}  // namespace nightjar
