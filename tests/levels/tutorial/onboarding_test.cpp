#include "engine/prefs/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "levels/tutorial/onboarding_clicker_helper.h"
#include "meta/heroes/hero_manager.h"
#include "meta/rewards/boss_reward_connector.h"
#include "meta/rewards/boss_reward_manager.h"
#include "meta_screens/heroes/ui_hero_info_menu.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "support/game_test.h"
#include "support/run_test.h"

namespace nightjar {
namespace {

constexpr std::string_view kLastHero = "T_LastUnlockedSkin";
constexpr std::string_view kFirstTime = "T_AnimationFirstTime";

Ref<HeroSO> Hero(std::string_view name)
{
    return Content::Load<HeroSO>("heroes/" + std::string(name) + "/hero");
}

class OnboardingTest : public RunTest {
protected:
    static UIHeroMenu& Menu() { return *HeroManager::Instance()->HeroMenu(); }
    static bool MenuOpen() { return Menu().GetObject().IsActive(); }
    static Ref<HeroSO> PageHero()
    {
        return Menu().InfoMenu()->GetObject().IsActive() ? Menu().InfoMenu()->Hero() : Ref<HeroSO>{};
    }
};

TEST_F(OnboardingTest, TheWindowOpensByItselfOnlyAtTheFirstLevelOfAContractAfterTheTutorial)
{
    Preferences::SetInt("G_Outfit_outfit_finch", 1);
    struct Case {
        int pack, level;
        int firstTime;             // -1: never written
        std::string_view pending;  // the stored hero won by a boss
        int tokens;
        bool opens;
        std::string_view onPage;  // whose page is open after the show, if any
        bool pendingKept;
    };
    const Case cases[] = {
        // The star show comes first, even with a won hero waiting, and on the onboarding hero.
        {2, 0, -1, "outfit_jay", 0, true, "finch", true},
        {2, 0, 1, "", 0, true, "finch", false},
        // Before the pack of index 2 a won hero is shown instead.
        {1, 0, -1, "outfit_finch", 0, true, "finch", false},
        {3, 0, 0, "outfit_finch", 0, true, "finch", false},
        // Past the first level, or in the tutorial, it waits.
        {1, 1, -1, "outfit_finch", 500, false, "", true},
        {2, 3, 1, "outfit_finch", 500, false, "", true},
        {0, 0, 1, "outfit_finch", 500, false, "", true},
        // A name no hero carries is nobody; then only a star to pay for opens it, on the grid.
        {3, 0, 0, "outfit_nobody", 0, false, "", true},
        {3, 0, 0, "", 500, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pack << "/" << c.level << " " << c.pending << " " << c.firstTime);
        Preferences::Delete(kFirstTime);
        if (c.firstTime >= 0) {
            Preferences::SetInt(kFirstTime, c.firstTime);
        }
        Preferences::Delete(kLastHero);
        if (!c.pending.empty()) {
            Preferences::SetText(kLastHero, c.pending);
        }
        Preferences::SetInt("kTokens", c.tokens);
        playtest::SavePosition(c.pack, c.level);
        EnterLevel();
        EXPECT_EQ(MenuOpen(), c.opens);
        RunFor(10);
        EXPECT_EQ(PageHero(), c.onPage.empty() ? Ref<HeroSO>{} : Hero(c.onPage));
        EXPECT_EQ(Preferences::Has(kLastHero), c.pendingKept);
    }
}

TEST_F(OnboardingTest, TheStarShowEndsWithTheFirstStarBoughtAndIsNotRepeated)
{
    Preferences::SetInt("G_Outfit_outfit_finch", 1);
    Preferences::SetText(kLastHero, "outfit_finch");
    playtest::SavePosition(2, 0);
    EnterLevel();
    RunFor(4);
    ASSERT_EQ(PageHero(), Hero("finch"));
    EXPECT_EQ(Preferences::GetInt(kFirstTime, 1), 1);
    Menu().InfoMenu()->UpgradeButton_OnClick();
    EXPECT_EQ(Hero("finch")->GetStars(), 1);
    EXPECT_EQ(Preferences::GetInt(kFirstTime, 1), 0);
    EXPECT_FALSE(Preferences::Has(kLastHero));

    // The next contract's first level opens nothing: no hero is waiting, and no star can be paid for.
    Preferences::SetInt("kTokens", 0);
    playtest::SavePosition(3, 0);
    EnterLevel();
    RunFor(4);
    EXPECT_FALSE(MenuOpen());
}

TEST_F(OnboardingTest, AHeroWonFromABossIsRememberedForTheNextVisit)
{
    EnterLevel();
    Scenes::Find<BossRewardConnector>()->GetManager()->EventSkinUnlocked.Raise(Hero("jay"));
    EXPECT_EQ(Preferences::GetText(kLastHero), "outfit_jay");
}

/// The grid's highlight frame, and a control of 100 by 40 for it to pulse round.
class ClickerHelperTest : public GameTest {
protected:
    ClickerHelperTest()
    {
        LoadObjects(R"(
            Canvas:
              use: kit/canvas
              children:
                Target: {components: {Rectangle: {at: [120, -300], size: [100, 40]}}}
                Hint: {use: screens/heroes/hint})");
    }

    static Vec2 Size() { return Find<Rectangle>("Hint")->Size(); }
    static Image& Frame() { return *Find<Image>("Hint/Frame"); }
};

// It grows from half its padded size round the control while it brightens, fades, waits unseen, and goes; a second
// call in the middle starts the pulse over.
TEST_F(ClickerHelperTest, APulseGrowsRoundTheControlFadesAndEndsItself)
{
    Rectangle& target = *Find<Rectangle>("Target");
    OnboardingClickerHelper::Instance()->ShowHelper(target, 1);
    EXPECT_EQ(Find<Transform>("Hint")->Parent().Get(), &target);
    EXPECT_THAT(Find<Transform>("Hint")->Position(), testing::Eq(target.WorldCenter()));
    EXPECT_EQ(Size(), Vec2(70, 40));
    EXPECT_TRUE(Frame().IsEnabled());
    EXPECT_EQ(Frame().Alpha(), 0);

    RunFor(0.25f);
    EXPECT_GT(Size().x, 70);
    EXPECT_LT(Size().x, 140);
    OnboardingClickerHelper::Instance()->ShowHelper(target, 1);
    EXPECT_EQ(Size(), Vec2(70, 40));

    RunFor(0.5f);
    EXPECT_NEAR(Size().x, 140, 0.5);
    EXPECT_NEAR(Size().y, 80, 0.5);
    EXPECT_NEAR(Frame().Alpha(), 0.5, 0.05);
    RunFor(0.3f);
    EXPECT_NEAR(Frame().Alpha(), 0, 0.05);
    EXPECT_TRUE(Frame().IsEnabled());
    RunFor(0.25f);
    EXPECT_FALSE(Frame().IsEnabled());
}

}  // namespace
}  // namespace nightjar
