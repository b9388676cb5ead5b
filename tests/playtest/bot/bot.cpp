#include "playtest/bot/bot.h"

#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/rectangle.h"
#include "foundation/math/geometry.h"
#include "levels/camera/camera_controller2.h"
#include "levels/tutorial/ui_onboarding_hand.h"
#include "meta/heroes/hero_manager.h"
#include "meta/items/player_item.h"
#include "meta/shop/rolling_slot.h"
#include "meta/shop/shop_roulette.h"
#include "meta_screens/heroes/ui_hero_choose_element.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "player/health/player_stats_handler.h"
#include "playtest/words.h"
#include "ui/adverts/ui_ad_button.h"

namespace nightjar::playtest {
namespace {

constexpr double kLongestLevel = 240;  // real seconds, with its screens
constexpr int kMostDeathsPerLevel = 10;
constexpr double kTapInterval = 0.4;
constexpr float kSeen = 0.5f;  // how opaque a thing must be drawn before he takes it as there
constexpr std::string_view kCoins = "kCoins";

// In shares of the screen.
constexpr Vec2 kStickAt{0.5f, 0.35f};
constexpr float kStickReach = 0.25f;

/// The buttons that lead onwards, the most wanted first: by what they are bound to, or by their objects' names. A
/// stray back key may have left the quit dialog open over everything else.
constexpr std::array kWaysOn{
    "Stay",
    // The edition's red envelopes, which open over the menu.
    "HongbaoWin.OnClick_ButtonClaim",
    "TixianWin.OnClick_ButtonClose",
    "UITutorialFinalScreen.Continue",
    "UINewBossKillScreen.Continue",
    "UIProposalScreen.OnCloseButton",
    "UIGemRushScreen.OnClaim",
    "UIRewardPanel.Continue",
    "UINewBossRewardScreenA.OpenCasePressed",
    "UIRewardSpecialPanel.CloseSpecialOffer",
    "UINewBossRewardScreenA.NoThanksButton",
    "UILastChancePopup.OnLoseProgressButton",
    "Restart",
    // The offer of tokens for an advert, after a star was bought from the third contract on.
    "UIMoreTokensPopup.Disappear",
    "UIMainMenu.OnTap",
};

bool IsKnownAs(const Button& button, std::string_view way)
{
    const Node bindings = WriteValue(button.EventClick);
    return button.GetObject().Name() == way ||
           std::ranges::any_of(bindings.items, [&](const Node& binding) { return binding.text.ends_with(way); });
}

bool IsOnScreen(Vec2 point)
{
    return Rect{{}, Screen::Size()}.Contains(point);
}

/// Where a touch would press the button, if it can be pressed now. One that is flying off the screen cannot be.
std::optional<Vec2> PressPoint(const Button& button)
{
    const Vec2 point = button.GetInParents<Canvas>()->WorldToScreen(Rectangle::Of(button).WorldCenter());
    if (!IsOnScreen(point)) {
        return std::nullopt;
    }
    const Ref<Graphic> hit = Interface::GraphicAt(point);
    const bool reachable = hit && hit->GetInParents<Button>() == &button && button.IsInteractable();
    return reachable ? std::optional(point) : std::nullopt;
}

/// How opaque the most opaque of the pictures and texts under it is drawn, with the fades of the groups above it.
float SeenAlpha(const Component& part)
{
    const Ref<Canvas> canvas = part.GetInParents<Canvas>();
    float most = 0;
    for (const Canvas::Entry& entry : canvas ? canvas->Entries() : std::span<const Canvas::Entry>()) {
        // A plain graphic only catches touches.
        if (entry.graphic && typeid(*entry.graphic) != typeid(Graphic) &&
            entry.graphic->GetTransform().IsUnder(part.GetTransform())) {
            most = std::max(most, entry.alpha * entry.graphic->Alpha());
        }
    }
    return most;
}

/// Where to press for his hero's next star: on the hero's card while it shows that an upgrade waits, and then on
/// the upgrade button while it shines, which it does as long as the tokens pay for one. Waiting, while one of them
/// shows so but cannot be pressed yet, as when the last star is still being put on.
std::optional<std::optional<Vec2>> StarPoint(const UIHeroMenu& menu)
{
    const auto showing = [&](const Button& button, std::string_view mark) {
        const Ref<Transform> shown = button.GetTransform().Find(mark);
        return button.GetTransform().IsUnder(menu.GetTransform()) && shown && shown->GetObject().IsActive() &&
               SeenAlpha(button) >= kSeen;
    };
    const Ref<HeroSO> played = HeroManager::Instance()->GetSelectedHero();
    for (const Ref<UIHeroChooseElement>& card : Scenes::FindAll<UIHeroChooseElement>()) {
        const Ref<Button> button = card->Get<Button>();
        if (card->Hero() == played && button && showing(*button, "Body/Notify")) {
            return PressPoint(*button);
        }
    }
    for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
        if (button->GetObject().Name() == "Upgrade" && showing(*button, "Shine")) {
            return PressPoint(*button);
        }
    }
    return std::nullopt;
}

/// The heroes window, when it opens by itself: he presses what the hint's hand points at, as long as it shows; then
/// he buys his hero every star the tokens pay for, as a player does who wants to get on, and leaves by the back
/// buttons. He goes by what he can see, as the lesson fades out all it does not teach.
std::optional<Vec2> WayThroughHeroes()
{
    const Ref<UIHeroMenu> menu = Scenes::Find<UIHeroMenu>();
    if (!menu) {
        return std::nullopt;
    }
    for (const Ref<UIOnboardingHand>& hand : Scenes::FindAll<UIOnboardingHand>()) {
        if (!hand->IsRunning() || !hand->GetTransform().IsUnder(menu->GetTransform()) ||
            SeenAlpha(*hand->Picture()) < kSeen) {
            continue;
        }
        const Vec2 point = hand->GetInParents<Canvas>()->WorldToScreen(hand->PointsAt());
        const Ref<Graphic> hit = IsOnScreen(point) ? Interface::GraphicAt(point) : nullptr;
        const Ref<Button> button = hit ? hit->GetInParents<Button>() : nullptr;
        // A hand over nothing that can be pressed leaves him as stuck as it would leave a player.
        return button && button->IsInteractable() && SeenAlpha(*button) >= kSeen ? std::optional(point) : std::nullopt;
    }
    if (const std::optional<std::optional<Vec2>> star = StarPoint(*menu)) {
        return *star;
    }
    for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
        if (button->GetObject().Name() == "Back" && button->GetTransform().IsUnder(menu->GetTransform()) &&
            SeenAlpha(*button) >= kSeen) {
            if (const std::optional<Vec2> point = PressPoint(*button)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

/// The button under a reel that sells its item the way the reel asks to be paid: for coins or for nothing, never for
/// an advert. Only one that is drawn and can be pressed now.
std::optional<Vec2> PayPoint(const RollingSlot& reel)
{
    const std::string_view way =
        reel.ModelOfPurchse() == PurchaseModel::Money ? "RollingSlot.OnMoneyButton" : "RollingSlot.OnClick";
    for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
        if (button->GetTransform().IsUnder(reel.GetTransform()) && IsKnownAs(*button, way) &&
            SeenAlpha(*button) >= kSeen) {
            if (const std::optional<Vec2> point = PressPoint(*button)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> WayOn()
{
    const List<Ref<Button>> buttons = Scenes::FindAll<Button>();
    for (const std::string_view way : kWaysOn) {
        for (const Ref<Button>& button : buttons) {
            if (const auto point = IsKnownAs(*button, way) ? PressPoint(*button) : std::nullopt) {
                return point;
            }
        }
    }
    return WayThroughHeroes();
}

}  // namespace

void Bot::WinLevels(int count)
{
    const Scoreboard& score = driver.Score();
    const int goal = score.levelsWon + count;
    const int mostDeaths = score.deaths + count * kMostDeathsPerLevel;
    levelBeganAt = Time::RealNow();
    while (score.levelsWon < goal) {
        NoticeLevel();
        if (Time::RealNow() - levelBeganAt > kLongestLevel) {
            throw Failure("the bot is stuck " + Whereabouts());
        }
        if (score.deaths > mostDeaths) {
            throw Failure("the bot keeps dying, last " + Whereabouts());
        }
        // A hint freezes the game until it is tapped away.
        if (score.playing && Time::Scale() > 0) {
            Steer();
        } else {
            PressOn();
        }
        driver.Step();
    }
    LiftFinger();
}

void Bot::NoticeLevel()
{
    if (hero || !(hero = Scenes::Find<PlayerStatsHandler>())) {
        return;
    }
    pathfinder = Pathfinder(sturdy);
    levelBeganAt = Time::RealNow();
    if (sturdy) {
        hero->EventPreDamage.Add(this, [](HitType, Ref<Component>, float& damage) { damage = 0; });
    }
}

void Bot::Steer()
{
    const Vec2 centre = Screen::Size() * kStickAt;
    if (!steering && driver.IsPressing()) {
        LiftFinger();
        return;
    }
    const Vec3 heading = pathfinder.ChooseHeading(hero->GetTransform().Position());
    if (heading == Vec3()) {
        LiftFinger();
    } else if (!std::exchange(steering, true)) {
        driver.Press(centre);
    } else {
        // The stick turns with the camera, so he drags the way he wants to go as the screen shows it.
        Vec2 stick(heading.x, heading.z);
        if (const Ref<CameraController2> camera = CameraController2::Instance(); camera && camera->IsEnabled()) {
            stick = Helper::RotateVector(stick, camera->angX);
        }
        driver.Drag(centre + stick * Screen::Size().x * kStickReach);
    }
}

/// Taps the button that leads onwards, or else where the stick is, which also closes the menu and any hint. A button
/// there that does something, or that would open an advert, he leaves alone.
void Bot::PressOn()
{
    if (driver.IsPressing()) {
        LiftFinger();
    } else if (Time::RealNow() >= nextTapAt) {
        nextTapAt = Time::RealNow() + kTapInterval;
        const Vec2 stick = Screen::Size() * kStickAt;
        const Ref<Graphic> underStick = Interface::GraphicAt(stick);
        const Ref<Button> button = underStick ? underStick->GetInParents<Button>() : nullptr;
        if (const Purchase purchase = Shop(); purchase.waiting) {
            if (purchase.press) {
                driver.Press(*purchase.press);
            }
        } else if (const std::optional<Vec2> wayOn = WayOn()) {
            driver.Press(*wayOn);
        } else if (!button || (!button->EventClick.HasBindings() && !button.As<UIAdButton>())) {
            driver.Press(stick);
        }
    }
}

/// At a roulette whose reels have all stopped he takes one offer: a free one if there is one, and else the dearest
/// that the coins in his wallet pay for; of two alike the one further left. He watches its card fly to the hero
/// before he goes on. While the reels turn he waits, as a player would to see what they bring.
Bot::Purchase Bot::Shop()
{
    if (boughtFrom && boughtFrom->ChosenCardItem()) {
        return {.waiting = true};
    }
    boughtFrom = nullptr;
    const Ref<ShopRoulette> roulette = Scenes::Find<ShopRoulette>();
    if (!roulette || roulette == shoppedAt) {
        return {};
    }
    List<Ref<RollingSlot>> reels;
    for (const Ref<RollingSlot>& reel : Scenes::FindAll<RollingSlot>()) {
        if (reel->GetTransform().IsUnder(roulette->GetTransform())) {
            reels.push_back(reel);
        }
    }
    if (reels.empty() || std::ranges::any_of(reels, [](const Ref<RollingSlot>& reel) {
            return reel->StateOfRoll() != RollingSlot::RollingState::Finished;
        })) {
        return {.waiting = true};
    }
    std::ranges::sort(reels, {}, [](const Ref<RollingSlot>& reel) { return reel->GetTransform().Position().x; });
    const int coins = Preferences::GetInt(kCoins);
    // What he would rather have: free before paid for, and then the dearer.
    const auto worth = [](const RollingSlot& reel) {
        return std::pair(reel.ModelOfPurchse() == PurchaseModel::Free, reel.ChosenCardItem()->GetShopCost());
    };
    Ref<RollingSlot> choice;
    std::optional<Vec2> press;
    for (const Ref<RollingSlot>& reel : reels) {
        const Ref<PlayerItem> item = reel->ChosenCardItem();
        const PurchaseModel model = reel->ModelOfPurchse();
        if (!item || model == PurchaseModel::WatchAd ||
            (model == PurchaseModel::Money && item->GetShopCost() > coins) ||
            (choice && worth(*reel) <= worth(*choice))) {
            continue;
        }
        press = PayPoint(*reel);
        if (!press) {
            // Its button is still fading in.
            return {.waiting = true};
        }
        choice = reel;
    }
    shoppedAt = roulette;
    boughtFrom = choice;
    return {.waiting = press.has_value(), .press = press};
}

void Bot::LiftFinger()
{
    steering = false;
    if (driver.IsPressing()) {
        driver.Release();
    }
}

std::string Bot::Whereabouts() const
{
    const Vec3 at = hero ? hero->GetTransform().Position() : Vec3();
    return fmt::format("in {} at column {:.1f}, row {:.1f}, {}", Scenes::Active()->Id(), at.x, -at.z,
                       driver.Score().playing ? "in play" : "outside play");
}

}  // namespace nightjar::playtest
