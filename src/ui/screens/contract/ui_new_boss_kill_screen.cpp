/*
 * Plays the end of a contract as a chain of coroutines over a row of cards, one for each contract
 * left in the location. Appear clears the last run, lets Init build the cards and set needsRefill,
 * and then starts a stage. The first stage crosses out card 0, pays its money and flies it into
 * the bar. If that was the location's last contract, UnlockLocation shows the next location, moves
 * the level data on and calls Appear again for the second stage. Both paths end with the go
 * button, whose way out is Continue and EventClose.
 */
#include "ui/screens/contract/ui_new_boss_kill_screen.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "levels/flow/level_end_functions.h"
#include "levels/locations/location_settings.h"
#include "levels/progression/level_manager.h"
#include "services/publishing/ads_name.h"
#include "ui/adverts/origin_ads_rect.h"
#include "ui/hud/ui_location_bar.h"
#include "ui/screens/contract/contract_card_builder.h"
#include "ui/screens/contract/ui_contract_card_abstract.h"
#include "ui/screens/screen_effects.h"
#include "ui/shell/interface_sound.h"
#include "ui/wallet/ui_currency_adder2d.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {

namespace {

constexpr float kPopScale = 0.6f;

constexpr float kCardAppearScale = 0.8f;
constexpr float kCardAppearTime = 0.4f;
constexpr float kDimTime = 0.15f;
constexpr float kCrossTime = 0.25f;
constexpr float kCountDownTime = 0.4f;
constexpr float kFlightTime = 0.85f;
constexpr float kInBarScale = 0.1f;

// The new location's cards drop in from this anchored height.
constexpr float kDropFrom = 25;
constexpr float kDropTime = 0.5f;
constexpr float kDropDimTime = 0.4375f;

constexpr float kUnlockFlightTime = 0.5f;
constexpr float kRaysFrom = 0.6f;
constexpr float kBarShrunk = 0.6f;

}  // namespace

NIGHTJAR_CLASS(UINewBossKillScreen);

void UINewBossKillScreen::Describe(Type<UINewBossKillScreen>& type)
{
    // The one field here that is not required. Left at zero, it lays all the cards on top of each
    // other at cardCenter.
    type.Field("cardsShift", &UINewBossKillScreen::cardsShift);
    type.Field("shadeImage", &UINewBossKillScreen::shadeImage).Required();
    type.Field("ninjaImage", &UINewBossKillScreen::ninjaImage).Required();
    type.Field("rays", &UINewBossKillScreen::rays).Required();
    type.Field("newLocation", &UINewBossKillScreen::newLocation).Required();
    type.Field("targetText", &UINewBossKillScreen::targetText).Required();
    type.Field("eliminatedText", &UINewBossKillScreen::eliminatedText).Required();
    type.Field("locationUnlocked", &UINewBossKillScreen::locationUnlocked).Required();
    type.Field("locationProgressBar", &UINewBossKillScreen::locationProgressBar).Required();
    type.Field("cardCenter", &UINewBossKillScreen::cardCenter).Required();
    type.Field("newLocationRT", &UINewBossKillScreen::newLocationRT).Required();
    type.Field("goButton", &UINewBossKillScreen::goButton).Required();
    type.Field("currencyAdder", &UINewBossKillScreen::currencyAdder).Required();
    type.Field("cardBuilder", &UINewBossKillScreen::cardBuilder).Required();
    type.Method("Continue", &UINewBossKillScreen::Continue);
    // Panel() uses the result of this same lookup without a test, so a missing child has to be
    // reported here.
    type.Rule([](const UINewBossKillScreen& screen, Complaints& complaints) {
        if (!screen.GetTransform().Find("panel")) {
            complaints.emplace_back("the cards are laid on a child named panel, and there is none");
        }
    });
}

void UINewBossKillScreen::Appear(bool nextStage)
{
    GetObject().SetActive(true);
    // The order matters: the old cards are destroyed before Init overwrites the list that holds
    // them, and the routine comes last because its stages read cardsInitialized and needsRefill.
    SetToDefault();
    Init();
    StartRoutine(AppearRoutine(nextStage));
    OriginAdsRect::Instance()->ShowAds(AdsName::load_msg);
}

// Leaves rays, newLocation and locationUnlocked as they are, so what UnlockLocation has shown is
// still there when it calls Appear for the second stage.
void UINewBossKillScreen::SetToDefault()
{
    shadeImage->GetObject().SetActive(false);
    ninjaImage->GetObject().SetActive(false);
    targetText->GetObject().SetActive(false);
    eliminatedText->GetObject().SetActive(false);
    locationProgressBar->GetObject().SetActive(false);
    goButton->GetObject().SetActive(false);
    locationProgressBar->Clear();
    // The exchange empties the member before the loop starts, so cardsInitialized never holds a
    // card that is being destroyed. Empty references are skipped.
    for (const Ref<UIContractCardAbstract>& card : std::exchange(cardsInitialized, {})) {
        if (card) {
            card->GetObject().SetActive(false);
            Destroy(card->GetObject());
        }
    }
}

// Reads the current location and pack from LevelManager, so it must run after any change to the
// level data that it is meant to show.
void UINewBossKillScreen::Init()
{
    LevelManager& levels = *LevelManager::Instance();
    const LevelManager::LocationPacks location = levels.GetAllPacksForCurrentLocation();
    const int full = location.packs.Count();
    const int filled = location.index;
    // Counts the contract being closed as well as those after it. With 5 packs and index 3, n is
    // 2, and the cards stand for the current pack and the one after it.
    const int n = full - filled;
    // Only the contract being closed is left, so finishing it finishes the location.
    needsRefill = n == 1;

    const Ref<Sprite> here = levels.GetLocation()->LocationSprite();
    locationProgressBar->Init(here, levels.GetNextLocation()->LocationSprite(), filled, full);

    // Sized in advance because the loop below fills it by index from the back. The max keeps a
    // negative count from being turned into a huge size.
    cardsInitialized.assign(std::max(n, 0), nullptr);
    const Ref<Rectangle> panel = Panel();
    for (int i = n - 1; i >= 0; --i) {
        const Ref<UIContractCardAbstract> card = cardBuilder->Build(levels.CurrentPackNumber() + i, here, panel);
        // Spreads the cards evenly around cardCenter. For three cards t is -0.5, 0 and 0.5, which
        // times n gives offsets of -1.5, 0 and 1.5 times cardsShift; for two cards they are -1 and
        // 1. A single card stays in the centre, and its case is split off because n - 1 would be a
        // division by zero.
        const float t = n >= 2 ? static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f : 0.0f;
        card->BaseTransform()->SetAnchoredPosition(cardCenter->AnchoredPosition() +
                                                   cardsShift * t * static_cast<float>(n));
        // Each stage switches the cards on itself, at its own pace.
        card->GetObject().SetActive(false);
        cardsInitialized[i] = card;
    }

    Transform& adder = currencyAdder->GetTransform();
    if (const Ref<Transform> parent = adder.Parent()) {
        // Makes the adder the last child of its parent, behind whatever was added there before. An
        // adder without a parent has no siblings to be ordered among.
        adder.SetSiblingIndex(parent->ChildCount() - 1);
    }
}

void UINewBossKillScreen::Continue()
{
    OriginAdsRect::Instance()->HideAds(AdsName::load_msg);
    // Switched off before EventClose is raised, so that a second press does not close the screen
    // twice.
    goButton->SetInteractable(false);
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    EventClose.Raise();
}

Ref<Rectangle> UINewBossKillScreen::Panel()
{
    const Ref<Transform> panel = GetTransform().Find("panel");
    return &Rectangle::Of(panel->GetObject());
}

Routine UINewBossKillScreen::AppearRoutine(bool nextStage)
{
    if (nextStage) {
        co_await SecondStage();
    } else {
        co_await FirstStage();
    }
}

// Expects at least one card: card 0 is the contract just finished, and the rest are those still to
// come.
Routine UINewBossKillScreen::FirstStage()
{
    PlayInterfaceSound(AudioPlace::UI_Popup_Apear);
    shadeImage->GetObject().SetActive(true);
    co_await Seconds(0.15f);

    ScaleIn(*ninjaImage, 1.1f, 0.75f, Ease::OutElastic);
    ninjaImage->SetAlpha(0);
    ninjaImage->TweenAlpha(1, 0.5f);
    PopIn(*targetText, kPopScale, 0.5f);
    PopIn(*eliminatedText, kPopScale, 0.5f);
    co_await Seconds(0.2f);

    PopIn(*locationProgressBar, kPopScale, 0.3f);
    co_await Seconds(0.2f);

    // There is no wait inside the loop, so all the cards appear together. Those after the first
    // are dimmed, which leaves the finished one standing out.
    for (int i = 0; i < cardsInitialized.Count(); ++i) {
        const Ref<UIContractCardAbstract>& card = cardsInitialized[i];
        PlayInterfaceSound(AudioPlace::UI_Equip_Appear);
        ScaleIn(*card->BaseTransform(), kCardAppearScale, kCardAppearTime, Ease::OutElastic);
        card->GetObject().SetActive(true);
        if (i > 0) {
            card->ChangeBaseColor(true, kDimTime);
        }
    }
    co_await Seconds(0.7f);

    const Ref<UIContractCardAbstract> finished = cardsInitialized[0];
    PlayInterfaceSound(AudioPlace::UI_Target_Eliminated);
    finished->ShowCross(kCrossTime);
    co_await Seconds(0.4f);

    finished->ReduceMoney(kCountDownTime);
    currencyAdder->AddCurrency(finished->GetMoneyFlyOutPos(), finished->MoneyAmount(), "contract_reward");
    // A little longer than the 0.4 seconds given to the money countdown, so the card does not
    // leave while its number is still running.
    co_await Seconds(0.5f);

    finished->FlyInBar(locationProgressBar->GetNextBarNodePos(), kInBarScale, kFlightTime);
    PlayInterfaceSound(AudioPlace::UI_Contract_Done);
    // The wait for the flight is split in two, so that the next card lights up after about 0.6 of
    // its 0.85 seconds. With no next card, a single wait of one second covers the flight.
    if (cardsInitialized.Count() > 1) {
        co_await Seconds(kFlightTime * 0.7f);
        cardsInitialized[1]->ChangeBaseColor(false, 0.5f);
        co_await Seconds(kFlightTime * 0.3f);
    } else {
        co_await Seconds(1);
    }

    // Filled only after the wait for the flight, as the card reaches the node it was sent to. The
    // card is then hidden, not destroyed; SetToDefault does that on the next Appear.
    locationProgressBar->FillNext();
    finished->GetObject().SetActive(false);
    co_await Seconds(0.3f);

    // Contracts remain in this location, so the routine stops here and the go button is the way
    // on.
    if (!needsRefill) {
        ShowGoButton();
        co_return;
    }
    co_await Seconds(0.3f);
    co_await UnlockLocation();
}

Routine UINewBossKillScreen::UnlockLocation()
{
    Transform& picture = *newLocationRT;
    // The picture's place and scale as laid out are where the flight ends, so they are read before
    // the picture is moved onto the bar.
    const Vec3 place = picture.Position();
    const Vec3 scale = picture.LocalScale();
    newLocation->GetObject().SetActive(true);
    newLocation->SetSprite(locationProgressBar->GetNextLocationSprite());
    picture.SetLocalScale(1);
    // Takes x and y from the bar's icon but keeps the picture's own z, so the flight does not
    // change its depth.
    picture.SetPosition(Vec3(locationProgressBar->GetNextLocationPos(), place.z));
    picture.TweenScale(scale, kUnlockFlightTime).SetEase(Ease::InOutQuad);
    picture.TweenPosition(place, kUnlockFlightTime).SetEase(Ease::InOutQuad);
    locationProgressBar->FadeNextLocation(0.2f);
    // Shorter than the 0.5 second flight, so the rays begin to open just before the picture has
    // settled.
    co_await Seconds(0.4f);

    ScaleIn(*rays, kRaysFrom, 0.3f, Ease::OutQuad);
    locationUnlocked->GetObject().SetActive(true);
    locationUnlocked->SetAlpha(0);
    locationUnlocked->TweenAlpha(1, 0.4f);
    Transform& bar = locationProgressBar->GetTransform();
    bar.SetLocalScale(1);
    bar.TweenScale(kBarShrunk, 0.3f);
    co_await Seconds(0.3f);

    locationProgressBar->GetObject().SetActive(false);
    // Has to come before Appear, since Init asks LevelManager for the location and the pack
    // number. In the other order the finished location would be laid out again.
    LevelEndFunctions::Instance()->IncreaseLevelData();
    Appear(true);
}

/// The new location's contracts. Whatever they hold, this ends with the way on: a location of a single contract
/// would otherwise be found finished once more, and unlocked again and again.
Routine UINewBossKillScreen::SecondStage()
{
    shadeImage->GetObject().SetActive(true);
    ninjaImage->GetObject().SetActive(true);
    targetText->GetObject().SetActive(true);
    eliminatedText->GetObject().SetActive(true);
    co_await Seconds(0.6f);
    co_await Seconds(0.2f);
    co_await Seconds(0.2f);

    // Goes from the last card to the first, so the contract to be played next drops in last and is
    // the only one left undimmed.
    for (int i = cardsInitialized.Count() - 1; i >= 0; --i) {
        const Ref<UIContractCardAbstract>& card = cardsInitialized[i];
        PlayInterfaceSound(AudioPlace::UI_Equip_Appear);
        card->GetObject().SetActive(true);
        card->Materialize(kDropFrom, kDropTime);
        // Shorter than the 0.5 seconds given to a drop, so each card starts while the one before
        // it is still coming down.
        co_await Seconds(0.31f);
        if (i > 0) {
            card->ChangeBaseColor(true, kDropDimTime);
        }
    }
    co_await Seconds(0.7f);
    co_await Seconds(0.3f);
    ShowGoButton();
}

void UINewBossKillScreen::ShowGoButton()
{
    PopIn(*goButton, kPopScale, 0.3f);
}

}  // namespace nightjar
