/*
 * Checks a single hero's page and the compact hero card against the hero's stars, the wallet and
 * the selection kept in the preferences. The page tests run in a real level: they set stars and
 * tokens, open the page through the hero's card in the grid, call the button handlers and let time
 * pass until the shows are over. Tests that loop over cases close the menu after each one, because
 * opening starts from the grid. The card tests need no level; they build a small scene from text
 * and call Build again after each change of stars.
 */
#include "engine/render/skinned_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/heroes/hero_manager.h"
#include "meta_screens/heroes/ui_hero_choose_element.h"
#include "meta_screens/heroes/ui_hero_choose_menu.h"
#include "meta_screens/heroes/ui_hero_info_menu.h"
#include "meta_screens/heroes/ui_hero_info_widget.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "support/run_test.h"
#include "ui/wallet/ui_currency_node2.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {
namespace {

/// A hero's page, opened from the grid of the real hero menu in a level.
class HeroPageTest : public RunTest {
protected:
    // The level has to be running before a test body starts, since the manager, its menu and the
    // token node are taken from it.
    HeroPageTest() { EnterLevel(); }

    static Ref<HeroSO> Hero(std::string_view name)
    {
        return Content::Load<HeroSO>("heroes/" + std::string(name) + "/hero");
    }

    // Goes through the hero's card as a player would, so the menu must be closed or on its grid
    // when this is called. Two frames then let the page replace the grid. Stars and tokens that
    // the page should show from the start have to be set before.
    void Open(const Ref<HeroSO>& hero)
    {
        HeroManager::Instance()->ShowScreen();
        HeroManager::Instance()->HeroMenu()->ChooseMenu()->GetElement(hero)->Choose();
        RunFrames(2);
    }

    /// Back to the grid, and out of the menu.
    void Close()
    {
        // The page's Back leads to the grid, and the grid's own Back leaves the menu, so both
        // presses are needed in this order.
        Page().BackButton_OnClick();
        Find<UIButton>("Grid/Back")->Click();
        RunFrames(2);
    }

    static UIHeroInfoMenu& Page() { return *HeroManager::Instance()->HeroMenu()->InfoMenu(); }
    static UICurrencyNode2& Tokens() { return *HeroManager::Instance()->TokensNode(); }
    // The node takes a difference, not a total: going from 1000 tokens to 60 adds -940. This way
    // the wallet ends at the wanted count whatever an earlier case left in it.
    static void SetTokens(int count) { Tokens().AddCurrencyInstant(count - Tokens().GetCurrency()); }
    // Reads the object's own flag and not that of its parents, so a part can be reported as shown
    // while the group around it is hidden.
    static bool Shown(std::string_view path) { return Find("Info/" + std::string(path))->IsActiveSelf(); }
    static std::string TextOf(std::string_view path) { return Find<Text>("Info/" + std::string(path))->GetText(); }
};

// The page says what the hero is to the player: won or not, in use, for sale, coming, on which page of stars.
TEST_F(HeroPageTest, ThePageShowsWhatTheHeroIsToThePlayer)
{
    struct Case {
        const char* hero;
        int stars;  // -1: not won
        // A null pointer means that the level line is hidden, as it is for heroes not yet won.
        const char* level;
        bool select, inUse, unlock, locked, health, master;
        const char* soon;  // what stands instead of the star row, or nothing
        int filled;        // stars of the row
        int taken;         // ability cards
    };
    // The star row shows one page of five at a time. Finch's 3 stars fill three places, while
    // jay's 5 complete the first page, so the row moves on to stars 6 to 10 and none is filled.
    // Heron's 10 leave nothing to sell, and a text replaces the row. Of the heroes not won, rook
    // has a price, crane is locked without one, and raven is still to come.
    for (const Case& c : {
             Case{"wren", 0, "", false, true, false, false, true, true, "", 0, 0},
             Case{"finch", 3, "LVL 3", true, false, false, false, true, true, "", 3, 0},
             Case{"jay", 5, "LVL 5", true, false, false, false, true, true, "", 0, 3},
             Case{"heron", 10, "LVL 10", true, false, false, false, true, false, "MORE STARS SOON", 0, 6},
             Case{"rook", -1, nullptr, false, false, true, true, true, true, "", 0, 0},
             Case{"crane", -1, nullptr, false, false, false, true, true, true, "", 0, 0},
             Case{"raven", -1, nullptr, false, false, false, false, false, false, "COMING SOON", 0, 0},
         }) {
        SCOPED_TRACE(c.hero);
        // Heroes marked -1 get no preference written at all and stay as a new player has them.
        if (c.stars >= 0) {
            Hero(c.hero)->Unlock();
            Preferences::SetInt(Hero(c.hero)->HeroID() + "_stars", c.stars);
        }
        Open(Hero(c.hero));
        EXPECT_EQ(Shown("Title/Level"), c.level != nullptr);
        if (c.level) {
            EXPECT_EQ(TextOf("Title/Level"), c.level);
        }
        EXPECT_EQ(Shown("Central/Select"), c.select);
        EXPECT_EQ(Shown("Central/hero_page_in_use"), c.inUse);
        EXPECT_EQ(Shown("Bottom/Unlock"), c.unlock);
        EXPECT_EQ(Shown("Bottom/Locked"), c.locked);
        EXPECT_EQ(Shown("Upgrades/Health"), c.health);
        EXPECT_EQ(Shown("Master/Panel"), c.master);
        EXPECT_EQ(Shown("Upgrades/Soon"), *c.soon != 0);
        EXPECT_EQ(Shown("Upgrades/Panel"), *c.soon == 0);
        if (*c.soon != 0) {
            EXPECT_EQ(TextOf("Upgrades/Soon"), c.soon);
        }
        if (*c.soon == 0) {
            const Ref<Sprite> empty = Content::Load<Sprite>("kit/icons/StarEmpty");
            // The upper bound of iota is exclusive, so this runs over stars 1 to 5; the range for
            // the ability cards below likewise covers 1 to 6. A place counts as filled when its
            // sprite is anything but the empty star.
            EXPECT_EQ(std::ranges::count_if(std::views::iota(1, 6),
                                            [&](int star) {
                                                return Find<Image>(fmt::format("Row/Star{}/Star", star))->GetSprite() !=
                                                       empty;
                                            }),
                      c.filled);
        }
        EXPECT_EQ(std::ranges::count_if(std::views::iota(1, 7),
                                        [](int card) { return Shown(fmt::format("Taken/Card{}", card)); }),
                  c.taken);
        Close();
    }
}

// The energy button is always refused, and leaves the next press to be paid in tokens; a short wallet buys nothing.
TEST_F(HeroPageTest, AnEnergyPressIsRefusedAndTheNextIsPaidInTokens)
{
    const Ref<HeroSO> wren = Hero("wren");
    Preferences::SetInt(wren->HeroID() + "_stars", 2);
    // The price depends on the stars already owned, so it is read after they are set. It holds for
    // the whole test because the refused presses leave the hero at 2 stars.
    const int price = wren->GetUpgradeCost();
    const auto notices = [](std::string_view text) {
        return std::ranges::count_if(Find("Notices")->GetAllInChildren<Text>(),
                                     [&](const Ref<Text>& notice) { return notice->GetText() == text; });
    };

    // One token short is the closest case that must still be refused.
    SetTokens(price - 1);
    Open(wren);
    Page().UpgradeButton_OnClick();
    EXPECT_EQ(notices("NOT ENOUGH TOKENS"), 1);
    // The wait would give a wrongly started upgrade the time to change the stars or the wallet
    // before both are checked.
    RunFor(3);
    EXPECT_EQ(wren->GetStars(), 2);
    EXPECT_EQ(Tokens().GetCurrency(), price - 1);
    Close();

    SetTokens(1000);
    Open(wren);
    Page().UpgradeButton2_Click();
    EXPECT_EQ(notices("NOT ENOUGH ENERGY"), 1);
    // The kind of payment is a static of the page class, so it outlives a single press. The
    // refused energy press must leave it at 0, or the next press on the normal button would not be
    // paid in tokens.
    EXPECT_EQ(UIHeroInfoMenu::costType, 0);
    RunFor(3);
    EXPECT_EQ(wren->GetStars(), 2);
    EXPECT_EQ(Tokens().GetCurrency(), 1000);

    Page().UpgradeButton_OnClick();
    RunFor(4);
    EXPECT_EQ(wren->GetStars(), 3);
    EXPECT_EQ(Tokens().GetCurrency(), 1000 - price);
}

// The tenth star is the last one sold: the button goes once the show ends, and a press that comes anyway buys nothing.
// On the way the health counts to its end however coarse the frames, and only the abilities that exist fly in.
TEST_F(HeroPageTest, TheTenthStarEndsTheSalesWithTheWholeGainShown)
{
    struct Case {
        const char* hero;
        float frame;  // seconds
        const char* health;
        const char* gain;
        int taken;  // ability cards
    };
    // Wren runs at the usual frame length and crane at a tenth of a second. They also differ in
    // abilities: wren has 4 to show at ten stars, crane 6, so the number of cards must follow the
    // hero.
    for (const auto& [name, frame, health, gain, taken] :
         {Case{"wren", kFrame, "100", "+8", 4}, {"crane", 0.1f, "160", "+15", 6}}) {
        SCOPED_TRACE(name);
        const Ref<HeroSO> hero = Hero(name);
        hero->Unlock();
        Preferences::SetInt(hero->HeroID() + "_stars", 9);
        SetTokens(1000);
        // Has to be read at nine stars, before the purchase, because the check afterwards needs
        // the price of the tenth.
        const int price = hero->GetUpgradeCost();
        Open(hero);

        bool mastered = false;
        // Subscribed before the press, so that the event cannot be missed when the tenth star is
        // bought.
        Page().EventUnlockedHeroMaterSkin.Add(this, [&](Ref<HeroSO>) { mastered = true; });
        Page().UpgradeButton_OnClick();
        // Steps the engine by the case's own frame length for about seven seconds. At 0.1 that is
        // some 70 coarse frames, in which a health count that stopped short of its end or ran past
        // it would show in the final text.
        for (float shown = 0; shown < 7; shown += frame) {
            engine->Frame(frame);
        }
        EXPECT_EQ(hero->GetStars(), 10);
        EXPECT_EQ(Tokens().GetCurrency(), 1000 - price);
        EXPECT_TRUE(mastered);
        EXPECT_EQ(TextOf("Upgrades/Health/Amount"), fmt::format("<size=55>{}</size>  HP", health));
        EXPECT_EQ(TextOf("Upgrades/Health/Gain"), gain);
        EXPECT_EQ(TextOf("Upgrades/Soon"), "MORE STARS SOON");
        EXPECT_EQ(std::ranges::count_if(std::views::iota(1, 7),
                                        [](int card) { return Shown(fmt::format("Taken/Card{}", card)); }),
                  taken);
        EXPECT_FALSE(Shown("Bottom/Upgrade"));
        EXPECT_TRUE(Find<UIButton>("Info/Top/Back")->IsInteractable());
        // He faces the camera, as the turner has him after a reset.
        EXPECT_NEAR(Find<Transform>("Info/Stand/Hero")->Forward().z, -1, 0.01);

        // The button is hidden by now, so this call reaches the handler past the interface. The
        // handler itself has to refuse, even though the wallet may still hold enough tokens.
        Page().UpgradeButton_OnClick();
        RunFor(3);
        EXPECT_EQ(hero->GetStars(), 10);
        EXPECT_EQ(Tokens().GetCurrency(), 1000 - price);
        Close();
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

// A hero bought for tokens is shown as any won hero is: his level, his won abilities, and select unless he is in use.
TEST_F(HeroPageTest, AHeroBoughtForTokensCanBeSelectedUnlessHeIsInUse)
{
    const Ref<HeroSO> rook = Hero("rook");
    for (const bool inUse : {false, true}) {
        SCOPED_TRACE(inUse);
        // The first round leaves rook bought. Removing his unlock flag puts him back on sale for
        // the second.
        Preferences::Delete("G_Outfit_" + rook->HeroID());
        // In the second round rook is stored as the selected hero before he is won, which is how a
        // freshly bought hero can already be in use.
        Preferences::SetText(HeroManager::PREF_HERO_SELECTED, inUse ? rook->HeroID() : "outfit_wren");
        SetTokens(rook->UnlockCost() - 1);
        Open(rook);
        EXPECT_TRUE(Shown("Bottom/Unlock"));
        EXPECT_FALSE(Shown("Central/Select"));

        Page().UnlockCostHero_Click(1);
        EXPECT_FALSE(rook->IsUnlocked());
        EXPECT_EQ(Tokens().GetCurrency(), rook->UnlockCost() - 1);

        // The wallet is filled while the page stays open, so the second press must look at the
        // current balance and not at the one from opening. The exact price is enough and leaves 0.
        SetTokens(rook->UnlockCost());
        Page().UnlockCostHero_Click(1);
        EXPECT_TRUE(rook->IsUnlocked());
        EXPECT_EQ(Tokens().GetCurrency(), 0);
        EXPECT_FALSE(Shown("Bottom/Unlock"));
        EXPECT_FALSE(Shown("Bottom/Locked"));
        EXPECT_TRUE(Shown("Bottom/Upgrade"));
        EXPECT_TRUE(Shown("Title/Level"));
        EXPECT_TRUE(Shown("Taken"));
        // Select and the in-use mark exclude each other, and the stored selection decides between
        // them.
        EXPECT_EQ(Shown("Central/Select"), !inUse);
        EXPECT_EQ(Shown("Central/hero_page_in_use"), inUse);
        Close();
    }
}

// The onboarding's tokens cover the hero's next two stars, and with fewer than two left it holds nothing back.
TEST_F(HeroPageTest, TheOnboardingPaysForTheNextTwoStarsAndLetsAnAdvancedHeroGo)
{
    const Ref<HeroSO> wren = Hero("wren");
    // Each row gives stars, tokens before and tokens after. At three stars the next two cost 15
    // together, so 7 tokens are raised by 8, while 60 already cover them and stay. At nine stars a
    // single star is left, and an empty wallet is raised to its price of 16.
    for (const auto& [stars, tokens, after] : {std::tuple(3, 7, 7 + 8), {3, 60, 60}, {9, 0, 16}}) {
        SCOPED_TRACE(stars);
        Preferences::SetInt(wren->HeroID() + "_stars", stars);
        SetTokens(tokens);
        Page().GiveTokensIfNeeded(wren);
        EXPECT_EQ(Tokens().GetCurrency(), after);
    }

    // Nine stars: one more to buy, so he is let go at once.
    int firstClicks = 0;
    Open(wren);
    Page().ForceClickOnboarding([&] { ++firstClicks; });
    RunFor(1.5f);
    // The callback arrives without any press, so whoever waits for the first click is not held up
    // by a hero who is nearly complete.
    EXPECT_EQ(firstClicks, 1);
    EXPECT_TRUE(Shown("Top"));
    EXPECT_FALSE(Find<Image>("Info/Hand/Picture")->IsEnabled());
    Close();

    // Three: only the upgrade button is left, until he is selected after two stars.
    Preferences::SetInt(wren->HeroID() + "_stars", 3);
    Page().GiveTokensIfNeeded(wren);
    firstClicks = 0;
    Open(wren);
    Page().ForceClickOnboarding([&] { ++firstClicks; });
    RunFor(1.5f);
    EXPECT_EQ(firstClicks, 0);
    EXPECT_FALSE(Shown("Top"));
    EXPECT_FALSE(Shown("Central"));
    EXPECT_TRUE(Find<Image>("Info/Hand/Picture")->IsEnabled());
    // The callback belongs to the first press alone, so the count stays at 1 after the second.
    // Each press is given four seconds to finish its show before the next, and the stars go from 3
    // to 4 and then to 5.
    for (int press = 1; press <= 2; ++press) {
        Page().UpgradeButton_OnClick();
        RunFor(4);
        EXPECT_EQ(firstClicks, 1);
        EXPECT_EQ(wren->GetStars(), 3 + press);
    }
    // Two stars bring back the group with the select button, but the top bar stays away until the
    // hero has been selected.
    EXPECT_TRUE(Shown("Central"));
    Page().SelectButton_OnClick();
    EXPECT_TRUE(Shown("Top"));
    EXPECT_FALSE(Find<Image>("Info/Hand/Picture")->IsEnabled());
    EXPECT_EQ(HeroManager::Instance()->GetSelectedHero(), wren);
}

// A hero just won is presented with his master look flying into its frame, and the page comes back when it ends.
TEST_F(HeroPageTest, TheUnlockShowEndsWithThePageBackAndTheMasterLookInItsFrame)
{
    const Ref<HeroSO> heron = Hero("heron");
    heron->Unlock();
    Open(heron);
    int ended = 0;
    // Subscribed before the show starts, so that its end is counted exactly once.
    Page().EventAnimationEnded.Add(this, [&] { ++ended; });
    Page().ShowUnlockProcess(false);
    // One frame is enough to see the swap: the master figure stands in for the normal one, and the
    // top bar is gone for the length of the show.
    RunFrames(1);
    EXPECT_TRUE(Shown("Stand/Master"));
    EXPECT_FALSE(Shown("Stand/Hero"));
    EXPECT_FALSE(Shown("Top"));
    EXPECT_EQ(Find<SkinnedRenderer>("Info/Stand/Master/Model/Body")->GetMesh(),
              Content::Load<Mesh>("figures/bodies/heron_master"));

    RunFor(5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Shown("Stand/Master"));
    EXPECT_TRUE(Shown("Stand/Hero"));
    // The hero must be back at full size, not merely active, in case the show scaled him on the
    // way.
    EXPECT_NEAR(Find<Transform>("Info/Stand/Hero")->LocalScale().x, 1, 0.01);
    for (const char* group : {"Top", "Arrows", "Central", "Master"}) {
        EXPECT_TRUE(Shown(group)) << group;
        // The alpha is compared exactly: a fade that ended a little short of 1 would leave the
        // group active but faintly transparent.
        EXPECT_EQ(Find<CanvasGroup>("Info/" + std::string(group))->Alpha(), 1) << group;
    }
    EXPECT_EQ(Find<CanvasGroup>("Info/Upgrades")->Alpha(), 1);
    EXPECT_EQ(Find<Image>("Info/Master/Panel/Icon/Lock")->Alpha(), 1);
}

/// The compact card: a star of each page, one taken-ability entry, and the upgrade button.
class HeroCardTest : public GameTest {
protected:
    // Registers the star prefab before loading the scene, because the widget's two pages use
    // test/star. A page has two stars here instead of five, so its entries stand for stars 1 and 2
    // on the plain page and 6 and 7 on the master page. The component fields point to children by
    // relative path, so renaming a child means changing the wiring above it too.
    HeroCardTest()
    {
        AddFile("test/star", R"(
            components:
              Rectangle: {}
              UIHeroInfoStar:
                starImage: ./Star
                cardRT: ./Card
                activatedVisualsRT: ./Card/Taken
                rewardTypeText: ./Card/Type
                rewardDescriptionText: ./Card/Description
                rewardImage: ./Card/Icon
                emptyStar: kit/icons/StarEmpty
                chosenStar: kit/icons/Star
                takenTextColor: "#ffffff"
                lockedTextColor: "#808080"
            children:
              Star: {components: {Rectangle: {}, Image: {}}}
              Card:
                components: {Rectangle: {}}
                children:
                  Taken: {components: {Rectangle: {}}}
                  Type: {use: kit/text/caption}
                  Description: {use: kit/text/caption}
                  Icon: {components: {Rectangle: {}, Image: {}}})");
        LoadObjects(R"(
            Prices:
              components:
                AssetsManager:
                  preset: economy/star_prices/Tokens
                  presetPowerCost: economy/star_prices/Energy
                  contractsRewardProgression: economy/contracts/Rewards
                  contractsDamageProgression: economy/contracts/Damage
            Widget:
              use: kit/canvas
              components:
                UIHeroInfoWidget:
                  heroNameText: ./Name
                  heroHPText: ./Health
                  starsWidget: ./Plain
                  starsMasterWidget: ./Master
                  stars: [./Plain/First, ./Plain/Second]
                  starsMaster: [./Master/First, ./Master/Second]
                  takenAbilitiesRT: [./Won]
                  takenAbilityIcons: [./Won/Icon]
                  takenAbilityTexts: [./Won/Text]
                  skinHost: ./Model
                  heroMasterIcon: ./MasterIcon
                  upgradeButton: ./Upgrade
                  upgradeButtonBG: ./Upgrade/Body
                  upgradeButtonText: ./Upgrade/Body/Label
                  buttonLockedSprite: kit/sprites/ButtonQuiet
                  buttonAvailableSprite: kit/sprites/ButtonGo
                  buttonMasterSprite: kit/sprites/ButtonEpic
              children:
                Name: {use: kit/text/caption}
                Health: {use: kit/text/caption}
                Plain: {components: {Rectangle: {}}, children: {First: {use: test/star}, Second: {use: test/star}}}
                Master: {components: {Rectangle: {}}, children: {First: {use: test/star}, Second: {use: test/star}}}
                Won:
                  components: {Rectangle: {}}
                  children: {Icon: {components: {Rectangle: {}, Image: {}}}, Text: {use: kit/text/caption}}
                Model: {use: screens/hero_page/model}
                MasterIcon: {components: {Rectangle: {}, Image: {}}}
                Upgrade: {use: kit/buttons/go})");
    }

    static std::string TextOf(std::string_view path) { return Find<Text>(path)->GetText(); }
};

TEST_F(HeroCardTest, TheCardShowsThePageHeIsOnAndSellsOnlyWhatThereIs)
{
    // Wren's stars 2 and 7 give her speed and more coins.
    const Ref<HeroSO> wren = Content::Load<HeroSO>("heroes/wren/hero");
    UIHeroInfoWidget& card = *Find<UIHeroInfoWidget>("Widget");

    Preferences::SetInt("outfit_wren_stars", 1);
    // Build takes the hero and the tokens to reckon with, so no wallet is needed. With one star
    // the plain page is up: its first star is lit and has no ability card, and its second
    // describes an ability not yet taken.
    card.Build(wren, 4);
    EXPECT_EQ(TextOf("Widget/Name"), "WREN");
    EXPECT_EQ(TextOf("Widget/Health"), "54");
    EXPECT_TRUE(Find("Plain")->IsActiveSelf());
    EXPECT_FALSE(Find("Master")->IsActiveSelf());
    EXPECT_FALSE(Find("Plain/First/Card")->IsActiveSelf());
    EXPECT_EQ(Find<Image>("Plain/First/Star")->GetSprite(), Content::Load<Sprite>("kit/icons/Star"));
    EXPECT_EQ(TextOf("Plain/Second/Card/Description"), "Runs 10% faster");
    EXPECT_EQ(TextOf("Plain/Second/Card/Type"), "no type!");
    EXPECT_FALSE(Find("Plain/Second/Card/Taken")->IsActiveSelf());
    EXPECT_FALSE(Find("Widget/Won")->IsActiveSelf());
    // 4 tokens do not pay for the second star's 5.
    EXPECT_EQ(TextOf("Upgrade/Body/Label"), "4\\5");
    EXPECT_FALSE(Find<UIButton>("Upgrade")->IsInteractable());
    EXPECT_EQ(Find<Image>("Upgrade/Body")->GetSprite(), Content::Load<Sprite>("kit/sprites/ButtonQuiet"));

    // Seven stars switch the card to the master page, whose second entry is star 5 + 2 = 7 and
    // therefore taken. The ability won with star 2 moves to the won list, and the affordable
    // button takes the master look.
    Preferences::SetInt("outfit_wren_stars", 7);
    card.Build(wren, 500);
    EXPECT_TRUE(Find("Master")->IsActiveSelf());
    EXPECT_EQ(TextOf("Master/Second/Card/Description"), "Earns 20% more coins");
    EXPECT_TRUE(Find("Master/Second/Card/Taken")->IsActiveSelf());
    EXPECT_TRUE(Find("Widget/Won")->IsActiveSelf());
    EXPECT_EQ(TextOf("Won/Text"), "Runs 10% faster");
    EXPECT_TRUE(Find<UIButton>("Upgrade")->IsInteractable());
    EXPECT_EQ(Find<Image>("Upgrade/Body")->GetSprite(), Content::Load<Sprite>("kit/sprites/ButtonEpic"));

    // With nothing left to sell, the button disappears although 500 tokens are at hand, and the
    // model wears the master body.
    Preferences::SetInt("outfit_wren_stars", 10);
    card.Build(wren, 500);
    EXPECT_FALSE(Find("Upgrade")->IsActiveSelf());
    EXPECT_EQ(Find<SkinnedRenderer>("Model/Model/Body")->GetMesh(), Content::Load<Mesh>("figures/bodies/wren_master"));
}

}  // namespace
}  // namespace nightjar
