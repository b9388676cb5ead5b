/*
 * Plays the main menu inside a real level. The fixture saves a position in the contracts, enters
 * the level and waits for the menu, and the tests then raise events or click buttons and look at
 * which objects are active and what the preferences hold. Widgets that the menu does not carry
 * itself are instantiated under it from their prefabs. Stored values that should count from the
 * start have to be set before the level is entered.
 */
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "playtest/level_entry.h"
#include "services/edition/exchange_manager.h"
#include "services/haptics/singleton_haptic.h"
#include "support/game_test.h"
#include "ui/screens/dialogs/ui_custom_rate_us.h"
#include "ui/screens/menu/heroes_button.h"
#include "ui/screens/menu/ui_main_menu.h"
#include "ui/screens/menu/ui_menu_button.h"
#include "ui/screens/menu/ui_more_tokens_popup.h"
#include "ui/screens/settings/ui_settings.h"
#include "ui/screens/shop/cost_energy_btn.h"
#include "ui/wallet/ui_currency_node2.h"

namespace nightjar {
namespace {

class MainMenuTest : public GameTest {
protected:
    // The position is saved first because entering the level reads it. Each call enters the level
    // anew, so a test that opens a second pack goes on with the menu returned by that second call.
    Ref<UIMainMenu> OpenInPack(int pack)
    {
        playtest::SavePosition(pack, 1);
        playtest::EnterLevel("levels/hero_yard");
        RunFor(kIntroTime);
        EXPECT_TRUE(IsShown("MainMenu"));
        return Find<UIMainMenu>("MainMenu");
    }

    // The path must match an object, active or not, because the result is dereferenced at once.
    static bool IsShown(std::string_view path) { return Find(path)->IsActive(); }

    // The component is looked up on the instance itself, so T has to sit on the root object of the
    // prefab.
    template <class T>
    static Ref<T> AddToMenu(std::string_view id)
    {
        return Instantiate(Content::Load<Object>(id), {.parent = Find("MainMenu")->GetTransform()})->Get<T>();
    }

    static constexpr float kIntroTime = 4;
};

TEST_F(MainMenuTest, MoreTokensAreOfferedOnceAfterAnUpgradeFromTheThirdContractOn)
{
    // The offer needs both an upgrade, which is what the argument reports, and the third contract.
    // This call has only the upgrade, and the next one, in pack 3, has only the contract.
    OpenInPack(2)->HeroMenu_EventClosed(true);
    RunFor(0.2f);
    EXPECT_FALSE(IsShown("MoreTokens"));

    const Ref<UIMainMenu> menu = OpenInPack(3);
    menu->HeroMenu_EventClosed(false);
    RunFor(0.2f);
    EXPECT_FALSE(IsShown("MoreTokens"));

    menu->HeroMenu_EventClosed(true);
    RunFor(2.5f);
    EXPECT_TRUE(IsShown("MoreTokens"));
    EXPECT_FALSE(IsShown("Start/Hint"));
    EXPECT_FALSE(IsShown("Decline"));

    // Claimed just before the way to decline is due.
    Find<UIMoreTokensPopup>("MoreTokens")->GiveTokens();
    // The tokens are stored at once, while the amount in the window is counted down to 0
    // afterwards.
    EXPECT_EQ(Preferences::GetInt("kTokens"), 20);
    RunFor(0.7f);
    EXPECT_EQ(Find<Text>("MoreTokens/Window/Amount")->GetText(), "0");
    // The decline button was due in this stretch, and the claim must have called it off.
    EXPECT_FALSE(IsShown("Decline"));
    RunFor(0.5f);
    EXPECT_TRUE(IsShown("Start/Hint"));
    EXPECT_FALSE(IsShown("Start/Play"));
    EXPECT_TRUE(Find<UIMenuButton>("Buttons/Missions")->IsInteractable());

    // The same menu gets a second upgrade in the same pack, and the offer must not be repeated.
    menu->HeroMenu_EventClosed(true);
    RunFor(0.2f);
    EXPECT_FALSE(IsShown("MoreTokens"));
}

TEST_F(MainMenuTest, ClosingTheHeroMenuAfterAnUpgradeBringsTheOffer)
{
    OpenInPack(3);
    // Raised on the hero menu instead of calling the handler, so this also proves that the main
    // menu is subscribed to it.
    Find<UIHeroMenu>("HeroMenu")->EventClosed.Raise(true);
    RunFor(2.5f);
    EXPECT_TRUE(IsShown("MoreTokens"));
    EXPECT_FALSE(IsShown("Start/Hint"));

    Find<UIMoreTokensPopup>("MoreTokens")->Disappear();
    RunFor(0.6f);
    EXPECT_FALSE(IsShown("MoreTokens"));
    EXPECT_TRUE(IsShown("Start/Hint"));
}

TEST_F(MainMenuTest, APlayButtonStillToComeIsBackOnceTheOfferHasGone)
{
    // This way of building delays the play button by one to two seconds, so it falls due while the
    // offer is on the screen. The offer holds it back, and closing the offer has to bring it up.
    OpenInPack(3)->Build(true, true);
    Find<UIHeroMenu>("HeroMenu")->EventClosed.Raise(true);
    RunFor(2.5f);
    EXPECT_TRUE(IsShown("MoreTokens"));
    EXPECT_FALSE(IsShown("Start/Play"));

    Find<UIMoreTokensPopup>("MoreTokens")->Disappear();
    RunFor(0.6f);
    EXPECT_TRUE(IsShown("Start/Play"));
}

TEST_F(MainMenuTest, TheHeroesMarkFollowsTheNewBalance)
{
    OpenInPack(1)->Get<HeroesButton>()->ButtonInit(Find<UIMenuButton>("Buttons/Heroes"));
    const Ref<UICurrencyNode2> tokens = Find<UICurrencyNode2>("Wallet/Tokens");
    EXPECT_FALSE(IsShown("Heroes/Body/Mark"));

    tokens->AddCurrencyReal(1000, "test");
    // The mark is not updated inside the call that changes the balance, so frames must pass before
    // it is read.
    RunFrames(2);
    EXPECT_TRUE(IsShown("Heroes/Body/Mark"));

    tokens->SpendCurrency(1000, "test");
    RunFrames(2);
    EXPECT_FALSE(IsShown("Heroes/Body/Mark"));
}

TEST_F(MainMenuTest, ThePlayButtonComesLateAndClosesTheMenuOnce)
{
    const Ref<UIMainMenu> menu = OpenInPack(1);
    int closings = 0;
    menu->EventClosed.AddUnowned([&] { ++closings; });
    menu->Build(true, true);
    RunFor(1);
    EXPECT_FALSE(IsShown("Start/Play"));
    RunFor(1);
    ASSERT_TRUE(IsShown("Start/Play"));

    Find<UIButton>("Start/Play")->FakeClick();
    // The second click comes before any frame has run, so the menu itself has to ignore it.
    Find<UIButton>("Start/Play")->FakeClick();
    EXPECT_EQ(closings, 1);
}

TEST_F(MainMenuTest, ThePlainSettingsStoreTheirOwnSwitches)
{
    // Stored before the menu opens, so the vibration switch starts as muted and the press below
    // turns it on again.
    Preferences::SetInt("kVibroMuted", 1);
    OpenInPack(1);
    const Ref<UISettings> settings = AddToMenu<UISettings>("screens/settings/plain");
    List<bool> heard;
    // The event belongs to the class, not to one instance. A single entry in the list shows that
    // the vibration switch does not raise it.
    UISettings::SoundMuted.Add(settings.Get(), [&](bool muted) { heard.push_back(muted); });

    settings->SettingsPressed();
    settings->SoundPressed();
    settings->VibroPressed();
    EXPECT_EQ(heard, List<bool>{true});
    EXPECT_EQ(Preferences::GetInt("kSoundMuted"), 1);
    EXPECT_EQ(Preferences::GetInt("kVibroMuted"), 0);
    EXPECT_TRUE(SingletonHaptic::hasHaptic);
}

TEST_F(MainMenuTest, ThePlainRatingRequestWaitsForItsAnswer)
{
    OpenInPack(1);
    const Ref<UICustomRateUs> request = AddToMenu<UICustomRateUs>("screens/custom_rate_us");
    request->ShowRatePopup();
    // The request is noted as soon as it is shown, before there is an answer.
    EXPECT_EQ(Preferences::GetInt("rate_shown"), 1);
    EXPECT_TRUE(request->GetObject().IsActive());
    request->GetTransform().Find("Window/Later")->Get<UIButton>()->FakeClick();
    EXPECT_FALSE(request->GetObject().IsActive());
}

TEST_F(MainMenuTest, AButtonThatCostsEnergyActsOnlyWhenItIsPaid)
{
    OpenInPack(1);
    const Ref<UIButton> button = AddToMenu<UIButton>("kit/buttons/go");
    const Ref<CostEnergyBtn> price = button->GetObject().Add<CostEnergyBtn>();
    price->Init(3);
    int actions = 0;
    // Listens to the price and not to the button, since the button is clicked both times whether
    // or not the energy suffices.
    price->onClick.AddUnowned([&] { ++actions; });
    ExchangeManager::SetEnergyAmount(5);
    RunFrames();

    button->FakeClick();
    // The first click takes 3 of 5 and leaves 2. That does not cover another 3, so the second
    // click neither acts nor takes anything.
    button->FakeClick();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(ExchangeManager::EnergyAmount(), 2);
}

}  // namespace
}  // namespace nightjar
