/*
 * Drives the hero menu of a running level and checks what the player would see: the grid of cards,
 * a hero's page and the model that turns under a finger. A test writes its starting state into the
 * preferences, often through Win, and then calls Open, which enters the level and opens the
 * window. From there it calls button handlers or pushes touches, runs frames so the screens can
 * react, and reads back objects, events and preferences. Wins meant to shape the grid have to come
 * before Open, because the grid puts won heroes first and then keeps its order.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/heroes/hero_manager.h"
#include "meta_screens/heroes/ui_hero_choose_element.h"
#include "meta_screens/heroes/ui_hero_choose_menu.h"
#include "meta_screens/heroes/ui_hero_info_menu.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "meta_screens/heroes/ui_hero_rotator.h"
#include "meta_screens/heroes/ui_hero_star.h"
#include "support/run_test.h"
#include "ui/screens/menu/heroes_button.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Turns a short name into a content path, so "rook" loads heroes/rook/hero. Tests compare
// separately loaded results, which relies on equal references for the same path.
Ref<HeroSO> Hero(std::string_view name)
{
    return Content::Load<HeroSO>("heroes/" + std::string(name) + "/hero");
}

// Writes the two preferences of a won hero directly, without a purchase. Win("heron", 7) sets
// G_Outfit_outfit_heron to 1 and outfit_heron_stars to 7; without a star count the stars are
// written back to 0.
void Win(std::string_view name, int stars = 0)
{
    Preferences::SetInt("G_Outfit_outfit_" + std::string(name), 1);
    Preferences::SetInt("outfit_" + std::string(name) + "_stars", stars);
}

// Searches the card's subtree, hidden objects included, since tests ask whether Lock, Notify or
// Broken is off. The first match wins, and an unknown name gives an empty reference, which callers
// dereference without a check.
Ref<Object> Part(const Component& card, std::string_view name)
{
    for (const Ref<Transform>& transform : card.GetAllInChildren<Transform>(Inactive::Include)) {
        if (transform->GetObject().Name() == name) {
            return &transform->GetObject();
        }
    }
    return {};
}

/// The hero menu of the real core scene, opened as the heroes button opens it.
class HeroMenuTest : public RunTest {
protected:
    // Enters a level and opens the window, then gives it two frames. Calling it again in the same
    // test enters the level anew, which the channel test uses to have the menu opened under
    // another channel.
    void Open()
    {
        EnterLevel();
        Find<HeroesButton>("UICanvasStaticLower/MainMenu")->OpenHeroesWindow();
        RunFrames(2);
    }

    static UIHeroMenu& Menu() { return *HeroManager::Instance()->HeroMenu(); }
    static UIHeroChooseMenu& Grid() { return *Menu().ChooseMenu(); }
    static UIHeroInfoMenu& Page() { return *Menu().InfoMenu(); }
    static Ref<UIHeroChooseElement> Card(std::string_view name) { return Grid().GetElement(Hero(name)); }
    static std::string Header() { return Find<Text>("Grid/Count")->GetText(); }

    static std::vector<std::string> Order()
    {
        std::vector<std::string> ids;
        for (const Ref<UIHeroChooseElement>& card : Grid().Elements()) {
            ids.push_back(card->Hero()->HeroID());
        }
        return ids;
    }
};

// OrderByUnlocked keeps the given order inside both groups: with finch and heron won, rook, finch,
// jay, heron becomes finch, heron, rook, jay.
TEST_F(HeroMenuTest, WonHeroesComeFirstAndTheOrderStaysForTheScene)
{
    EXPECT_THAT(UIHeroMenu::OrderByUnlocked({Hero("rook"), Hero("finch"), Hero("jay"), Hero("heron")}),
                ElementsAre(Hero("rook"), Hero("finch"), Hero("jay"), Hero("heron")));
    Win("finch");
    Win("heron");
    EXPECT_THAT(UIHeroMenu::OrderByUnlocked({Hero("rook"), Hero("finch"), Hero("jay"), Hero("heron")}),
                ElementsAre(Hero("finch"), Hero("heron"), Hero("rook"), Hero("jay")));

    Win("owl");
    Open();
    // Wren counts as won without a call to Win and leads; the three won here follow, then the six
    // locked heroes.
    EXPECT_THAT(Order(), ElementsAre("outfit_wren", "outfit_finch", "outfit_heron", "outfit_owl", "outfit_rook",
                                     "outfit_jay", "outfit_kestrel", "outfit_magpie", "outfit_crane", "outfit_raven"));
    // A second Build must not replace the cards. If it did, the count would drop to 1 and jay
    // would lead.
    Menu().Build({Hero("jay")}, Hero("jay"), [] { return 0; });
    EXPECT_EQ(Grid().Elements().Count(), 10);
    EXPECT_EQ(Order().front(), "outfit_wren");
    // Won later, a hero keeps his place in the grid.
    Win("jay");
    HeroManager::Instance()->HeroMenu_EventClosed(false);
    HeroManager::Instance()->ShowScreen();
    RunFrames(2);
    // A new sort would put the five won heroes at indices 0 to 4, so jay at 5 shows that reopening
    // did not sort again.
    EXPECT_EQ(Order()[5], "outfit_jay");
}

// A card has five star places, and stars beyond five turn lit places into master stars. Heron's 7
// therefore show as 5 lit, 2 of them master, and owl's 10 as 5 lit, all master.
TEST_F(HeroMenuTest, CardsShowLocksStarsAndTheBackgroundOfRarityAndSelection)
{
    Preferences::SetInt("kTokens", 1000);
    Win("heron", 7);  // rare
    Win("owl", 10);   // legendary
    Win("finch", 3);
    Open();

    struct Case {
        const char* hero;
        const char* background;
        int lit;
        int master;
    };
    for (const auto& [name, background, lit, master] : {Case{"wren", "NormalSelected", 0, 0},
                                                        {"finch", "Normal", 3, 0},
                                                        {"heron", "Rare", 5, 2},
                                                        {"owl", "Legendary", 5, 5}}) {
        SCOPED_TRACE(name);
        const Ref<UIHeroChooseElement> card = Card(name);
        EXPECT_FALSE(Part(*card, "Lock")->IsActiveSelf());
        const Ref<Image> bg = Part(*card, "Background")->Get<Image>();
        EXPECT_TRUE(bg->IsEnabled());
        EXPECT_EQ(bg->GetSprite(), Content::Load<Sprite>(std::string("screens/heroes/sprites/") + background));
        int shownLit = 0;
        int shownMaster = 0;
        for (const Ref<UIHeroStar>& star : card->GetAllInChildren<UIHeroStar>()) {
            const Ref<Sprite> sprite = star->Get<Image>()->GetSprite();
            // A master star is not the empty sprite either, so it counts in both sums.
            shownLit += sprite != Content::Load<Sprite>("kit/icons/StarEmpty") ? 1 : 0;
            shownMaster += sprite == Content::Load<Sprite>("screens/heroes/sprites/MasterStar") ? 1 : 0;
        }
        EXPECT_EQ(shownLit, lit);
        EXPECT_EQ(shownMaster, master);
    }

    // A locked hero shows his lock and nothing else, whatever the manager says of him.
    const Ref<UIHeroChooseElement> rook = Card("rook");
    rook->RefreshVisual(false, true);
    EXPECT_TRUE(Part(*rook, "Lock")->IsActiveSelf());
    EXPECT_FALSE(Part(*rook, "Background")->Get<Image>()->IsEnabled());
    EXPECT_FALSE(Part(*rook, "Notify")->IsActiveSelf());
    EXPECT_TRUE(rook->GetAllInChildren<UIHeroStar>().empty());
    EXPECT_THROW((void)rook->GetUnlockedBackground(static_cast<HeroSO::RarityType>(7), false), std::out_of_range);
}

TEST_F(HeroMenuTest, ACardWithoutBothBackgroundsOfARarityIsAContentError)
{
    // Loading the plain card first shows that it raises no complaint itself, so the errors taken
    // below come from the changed cards.
    Content::Load<Object>("screens/heroes/card");
    EXPECT_THAT(TakeContentErrors(), testing::IsEmpty());
    int made = 0;
    for (const auto& [changes, complaint] :
         {std::pair("selectedBackgroundSprite: {Legendary: null}",
                    "selectedBackgroundSprite has no sprite for Legendary"),
          {"unselectedBackgroundSprite: {Rare: null}", "unselectedBackgroundSprite has no sprite for Rare"}}) {
        const std::string id = fmt::format("screens/heroes/patchy{}", ++made);
        // Doubled braces are literal ones for fmt, and the innermost pair receives the change. The
        // new card inherits the rest from the plain card, so a single sprite is missing in each
        // round. The counter gives each round its own id.
        AddFile(id,
                fmt::format("{{extends: screens/heroes/card, components: {{UIHeroChooseElement: {{{}}}}}}}", changes));
        Content::Load<Object>(id);
        EXPECT_THAT(TakeContentErrors(), testing::ElementsAre(HasSubstr(complaint))) << changes;
    }
}

TEST_F(HeroMenuTest, OnlyTwoChannelsGetTheMoreGamesButton)
{
    const auto pagesOpened = [this] {
        return std::ranges::count_if(GetGame().GetPublishers().Log().Calls(),
                                     [](const CallLog::Call& call) { return call.name == "OpenMoreGames"; });
    };
    // The third channel begins with the same letters as the first and still gets no button, so a
    // match on the prefix would fail here.
    for (const auto& [channel, shown] : {std::pair("oppo", true), {"oppo2", true}, {"oppo3", false}, {"", false}}) {
        GetGame().GetPublishers().Answers().channel = channel;
        Open();
        EXPECT_EQ(Find<Object>("Grid/MoreGames")->IsActiveSelf(), shown) << channel;
        if (shown) {
            // The call log grows over the rounds, so a press is judged by the difference and not
            // by the total.
            const auto before = pagesOpened();
            Find<UIButton>("Grid/MoreGames")->FakeClick();
            EXPECT_EQ(pagesOpened(), before + 1) << channel;
        }
    }
}

TEST_F(HeroMenuTest, HeroesWithAnUpgradeToPayForPulseOneAfterAnother)
{
    Preferences::SetInt("kTokens", 1000);
    Win("finch");
    Win("rook");
    Open();
    // Offsets follow the grid: the first hero with an affordable upgrade starts at 0, the next at
    // 1, the third at 2. With the same period of 5 for each, the differing offsets keep the pulses
    // apart.
    for (const auto& [name, offset] : {std::pair("wren", 0.0f), {"finch", 1.0f}, {"rook", 2.0f}}) {
        SCOPED_TRACE(name);
        const Ref<UIButton> button = Card(name)->Get<UIButton>();
        EXPECT_TRUE(button->autoScale);
        EXPECT_FLOAT_EQ(button->autoScaleTime, 5);
        EXPECT_FLOAT_EQ(button->autoScaleOffset, offset);
        EXPECT_TRUE(Part(*Card(name), "Notify")->IsActiveSelf());
    }
    EXPECT_FALSE(Card("jay")->Get<UIButton>()->autoScale);
}

TEST_F(HeroMenuTest, TheCountOfWonHeroesFollowsAHeroBoughtOnHisPage)
{
    Preferences::SetInt("kTokens", 60);  // Rook's price
    Open();
    // The closing tag matters: without it, the search for 1 would also be satisfied by the 10.
    EXPECT_THAT(Header(), HasSubstr("<size=80>1</size>"));
    EXPECT_THAT(Header(), HasSubstr("<size=80>10</size>"));

    Card("rook")->Choose();
    RunFrames(2);
    Page().UnlockCostHero_Click(1);
    EXPECT_TRUE(Hero("rook")->IsUnlocked());
    EXPECT_EQ(Preferences::GetInt("kTokens"), 0);
    Page().BackButton_OnClick();
    RunFrames(2);
    EXPECT_THAT(Header(), HasSubstr("<size=80>2</size>"));
    // His card stays where it was, now without its lock.
    EXPECT_EQ(Order()[1], "outfit_finch");
    EXPECT_FALSE(Part(*Card("rook"), "Lock")->IsActiveSelf());
}

TEST_F(HeroMenuTest, ChoosingAHeroSelectsHimAndThenClosesTheMenu)
{
    Win("finch");
    Open();
    std::vector<std::string> said;
    Menu().EventSelected.Add(this, [&](Ref<HeroSO> hero) { said.push_back("selected " + hero->HeroID()); });
    Menu().EventClosed.Add(this, [&](bool upgraded) { said.push_back(upgraded ? "closed upgraded" : "closed"); });
    Menu().EventHeroInfoWatched.Add(this, [&](Ref<HeroSO> hero) { said.push_back("watched " + hero->HeroID()); });

    Card("finch")->Choose();
    RunFrames(2);
    EXPECT_TRUE(Page().GetObject().IsActive());
    EXPECT_FALSE(Grid().GetObject().IsActive());
    Page().SelectButton_OnClick();
    RunFrames(2);
    // Opening the page already reports the hero as watched. Pressing select reports the choice
    // before the closing, so a listener to EventClosed can count on the selection having been
    // announced.
    EXPECT_THAT(said, ElementsAre("watched outfit_finch", "selected outfit_finch", "closed"));
    EXPECT_EQ(Preferences::GetText(HeroManager::PREF_HERO_SELECTED), "outfit_finch");
    EXPECT_FALSE(Menu().GetObject().IsActive());

    // Opened again, the grid marks him as the one in use.
    HeroManager::Instance()->ShowScreen();
    RunFrames(2);
    EXPECT_EQ(Part(*Card("finch"), "Background")->Get<Image>()->GetSprite(),
              Content::Load<Sprite>("screens/heroes/sprites/NormalSelected"));
    EXPECT_EQ(Part(*Card("wren"), "Background")->Get<Image>()->GetSprite(),
              Content::Load<Sprite>("screens/heroes/sprites/Normal"));
}

TEST_F(HeroMenuTest, ClosingTellsWhetherAHeroWasUpgradedSinceTheMenuOpened)
{
    Preferences::SetInt("kTokens", 1000);
    Open();
    std::vector<bool> closings;
    Menu().EventClosed.Add(this, [&](bool upgraded) { closings.push_back(upgraded); });
    Card("wren")->Choose();
    RunFrames(2);
    Page().UpgradeButton_OnClick();
    // The upgrade show needs time to finish before the page is left.
    RunFor(5);
    EXPECT_EQ(Hero("wren")->GetStars(), 1);
    Page().BackButton_OnClick();
    RunFrames(2);
    // Back on the page only returned to the grid; this second Back closes the menu and raises
    // EventClosed, here with true.
    Find<UIButton>("Grid/Back")->FakeClick();
    RunFrames(2);

    // Opened again, the upgrade is forgotten.
    HeroManager::Instance()->ShowScreen();
    RunFrames(2);
    Find<UIButton>("Grid/Back")->FakeClick();
    RunFrames(2);
    EXPECT_THAT(closings, ElementsAre(true, false));
}

TEST_F(HeroMenuTest, TheArrowsStepThroughTheHeroesAndWrapAround)
{
    Win("finch");
    Open();
    Card("wren")->Choose();
    RunFrames(2);
    EXPECT_FALSE(Find<Object>("Arrows/Left")->IsActiveSelf());
    EXPECT_TRUE(Find<Object>("Arrows/Right")->IsActiveSelf());
    // The handlers are called directly, so they wrap even where the arrow is hidden. Among ten
    // heroes the index runs 0, 1, 0, 9 and 0 again, from wren over finch and raven back to wren.
    Page().ClickRightArrow();
    EXPECT_EQ(Menu().InfoMenuHero(), Hero("finch"));
    Page().ClickLeftArrow();
    Page().ClickLeftArrow();
    EXPECT_EQ(Menu().InfoMenuHero(), Hero("raven"));
    EXPECT_FALSE(Find<Object>("Arrows/Right")->IsActiveSelf());
    Page().ClickRightArrow();
    EXPECT_EQ(Menu().InfoMenuHero(), Hero("wren"));
}

TEST_F(HeroMenuTest, AnUnlockShowForAHeroWithoutACardEndsAtOnce)
{
    Open();
    int ended = 0;
    Grid().EventAnimationEnded.Add(this, [&] { ++ended; });
    Grid().ShowUnlockProcess({});
    RunFor(2);
    EXPECT_EQ(ended, 0);

    // One with a card breaks the lock and ends.
    Grid().ShowUnlockProcess(Hero("jay"));
    // Jay is not won in this test, yet his show runs, and the broken lock is hidden again when it
    // is over.
    RunFor(2.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Part(*Card("jay"), "Broken")->IsActiveSelf());
}

TEST_F(HeroMenuTest, TheOnboardingsShowsHoldTouchesUntilTheyEndOnTheHerosPage)
{
    Win("jay");
    Open();
    EXPECT_FALSE(Find<Object>("Grid/MoreGames")->IsActiveSelf());  // only on two channels
    int ended = 0;
    Menu().UnlockAnimationRoutine(Hero("jay"), [&] { ++ended; });
    // No frame has run yet: the blocker has to be up from the call itself, or a touch could slip
    // in before the show starts.
    EXPECT_TRUE(Find<Object>("HeroMenu/Screen/Blocker")->IsActiveSelf());
    RunFor(1);
    EXPECT_TRUE(Part(*Card("jay"), "Broken")->IsActiveSelf());
    RunFor(8);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Find<Object>("HeroMenu/Screen/Blocker")->IsActiveSelf());
    EXPECT_TRUE(Page().GetObject().IsActive());
    EXPECT_EQ(Page().Hero(), Hero("jay"));

    Page().BackButton_OnClick();
    Menu().UpgradeOnboardingAnimationRoutine(Hero("wren"), [&] { ++ended; });
    EXPECT_TRUE(Find<Object>("HeroMenu/Screen/Blocker")->IsActiveSelf());
    RunFor(3);
    EXPECT_FALSE(Find<Object>("HeroMenu/Screen/Blocker")->IsActiveSelf());
    EXPECT_EQ(Page().Hero(), Hero("wren"));
    // This show hands control back without reporting its end. The callback comes with the player's
    // first press on upgrade, within the press and before another frame, and the star is already
    // counted then.
    EXPECT_EQ(ended, 1);
    Page().UpgradeButton_OnClick();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Hero("wren")->GetStars(), 1);
}

TEST_F(HeroMenuTest, ADragTurnsTheModelByTheShareOfTheScreenAndItSpinsOnSlowingDown)
{
    Open();
    Card("wren")->Choose();
    RunFrames(2);
    UIHeroRotator& rotator = *Page().GetObject().GetInChildren<UIHeroRotator>();
    const Canvas& canvas = *rotator.GetObject().GetInParents<Canvas>();
    // Finger events are given in screen coordinates, so the rotator's centre is converted through
    // its canvas to make the touch land on it.
    const Vec2 start = canvas.WorldToScreen(Rectangle::Of(rotator).WorldCenter());
    const float width = static_cast<float>(Screen::Width());

    Input::Push(FingerEvent{PointerAction::Down, start});
    RunFrames(1);
    // A first short move gets the drag under way, so that the turn measured afterwards comes from
    // the second move alone.
    Input::Push(FingerEvent{PointerAction::Move, start - Vec2(width / 16, 0)});
    RunFrames(1);
    const float before = rotator.CurrentRotation();
    // An eighth of the width to the left is 50 degrees, more than a spin may start with.
    const Vec2 end = start - Vec2(width / 16 + width / 8, 0);
    Input::Push(FingerEvent{PointerAction::Move, end});
    RunFrames(1);
    EXPECT_NEAR(rotator.CurrentRotation() - before, 50, 0.01f);

    std::vector<float> steps;
    float last = rotator.CurrentRotation();
    Input::Push(FingerEvent{PointerAction::Up, end});
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        steps.push_back(rotator.CurrentRotation() - last);
        last = rotator.CurrentRotation();
    }
    // The last drag step was 50 degrees, but the spin begins at 36, which shows the limit on its
    // speed. From there each frame keeps nine tenths of the step before: 36, 32.4, 29.16.
    EXPECT_NEAR(steps[0], 36, 0.01f);
    EXPECT_NEAR(steps[1], 32.4f, 0.01f);
    EXPECT_NEAR(steps[2], 29.16f, 0.01f);
}

TEST_F(HeroMenuTest, TheModelTurnsByWholeTurnsAndSpinsOnAfterARelease)
{
    Open();
    Card("wren")->Choose();
    RunFrames(2);
    UIHeroRotator& rotator = *Page().GetObject().GetInChildren<UIHeroRotator>(Inactive::Include);
    EXPECT_FLOAT_EQ(rotator.CurrentRotation(), 180);
    for (const auto& [from, step, to] : {std::tuple(350.0f, 20.0f, 10.0f), {10.0f, -30.0f, -20.0f}}) {
        // Moves the model to the starting angle first, whatever the round before left. Then 350 +
        // 20 = 370 drops a whole turn to 10, while 10 - 30 stays at -20 and is not lifted to 340.
        rotator.RotateHero(from - rotator.CurrentRotation());
        rotator.RotateHero(step);
        EXPECT_NEAR(rotator.CurrentRotation(), to, 1e-3f);
    }
    rotator.Disable();
    // Once the rotator is disabled, a release starts no spin, and the angle is still -20 three
    // frames later.
    rotator.OnEndDrag({});
    RunFrames(3);
    EXPECT_NEAR(rotator.CurrentRotation(), -20, 1e-3f);
}

}  // namespace
}  // namespace nightjar
