/*
 * Drives the kit's buttons with finger events on a canvas and reads the outcome from the scale and
 * place of their body, from click counts and from the log of calls to the publishers. The advert
 * tests build on the same canvas: they put prepared answers in the publishers' place, load a
 * button that offers an advert, and count its rewards. Most effects need frames to show, so a
 * check follows a run of frames.
 */
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "levels/startup/game_start_custom.h"
#include "support/temporary_folder.h"
#include "ui/adverts/origin_ads_rect.h"
#include "ui/adverts/ui_ad_button.h"
#include "ui/canvas_test.h"

#include <fstream>

namespace nightjar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;

// On the same vertical line as the middle of the screen but 660 pixels from it, which is off the
// button.
constexpr Vec2 kBeside{540, 300};

class ButtonsTest : public CanvasTest {
protected:
    static float BodyScale() { return Find<Transform>("Body")->LocalScale().x; }

    /// When the body begins to shrink, within so many seconds from now.
    std::vector<float> PulsesWithin(float seconds)
    {
        // Each time is that of the frame's start, counted from the call. A body that is already
        // small in the first frame counts as a pulse at 0.
        std::vector<float> pulses;
        bool down = false;
        for (float time = 0; time < seconds; time += kFrame) {
            RunFrames();
            // The exchange stores the new state and yields the old one, so a pulse counts once,
            // when the body goes from above 0.95 to below it, however many frames it stays small.
            if (!std::exchange(down, BodyScale() < 0.95f) && down) {
                pulses.push_back(time);
            }
        }
        return pulses;
    }
};

TEST_F(ButtonsTest, APressShrinksItEvenInAPausedGameAndOnlyTheFallingKindStaysDownOffTheFinger)
{
    // The first case keeps the template's UIButton, which springs back once the finger leaves. The
    // second puts UIButtonFalling in its place, which holds 0.9 until the finger lifts.
    for (const auto& [components, scaleOffTheFinger] :
         {std::pair("{}", 1.0f), {"{UIButton: remove, UIButtonFalling: {scaleObjects: [./Body]}}", 0.9f}}) {
        LoadCanvas(fmt::format(" {{Go: {{use: kit/buttons/go, components: {}}}}}", components));
        // With game time stopped, the body can move only if its animation goes by real time.
        Time::SetScale(0);
        Finger(PointerAction::Down, kMiddle);
        RunFor(0.15f);
        EXPECT_FLOAT_EQ(BodyScale(), 0.9f);
        // The finger moves without lifting, so the press is still on during the next check.
        Finger(PointerAction::Move, kBeside);
        RunFor(0.7f);
        EXPECT_FLOAT_EQ(BodyScale(), scaleOffTheFinger);
        Finger(PointerAction::Up, kBeside);
        RunFor(0.7f);
        EXPECT_FLOAT_EQ(BodyScale(), 1);
    }
}

TEST_F(ButtonsTest, ALockedOneShakesAndComesToRestWhereItWas)
{
    LoadCanvas(" {Go: {use: kit/buttons/go, components: {UIButton: {interactable: false}}}}");
    UIButton& button = *Find<UIButton>("Go");
    int clicks = 0;
    button.EventClick.Add(this, [&] { ++clicks; });
    // Each tap comes while the body is still more than 2 units off from the shake before. A shake
    // that took this place for its rest would leave the body displaced at the end.
    for (int tap = 0; tap < 3; ++tap) {
        Tap();
        RunFor(0.08f);
        EXPECT_GT(Find<Rectangle>("Body")->AnchoredPosition().x, 2);
    }
    RunFor(1);
    EXPECT_NEAR(Find<Rectangle>("Body")->AnchoredPosition().x, 0, 0.01f);
    // A locked button refuses this as well as the taps.
    button.FakeClick();
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(true);
    Tap();
    button.FakeClick();
    // One click from the tap and one from the fake click.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, ThePulseKeepsOneBeatHoweverOftenItIsSwitched)
{
    LoadCanvas(" {Go: {use: kit/buttons/go, components: {UIButton: {autoScale: true}}}}");
    // The first pulse comes after 3 seconds and the next 2 seconds later.
    const auto onTheBeat = ElementsAre(FloatNear(3, 0.1f), FloatNear(5, 0.1f));
    EXPECT_THAT(PulsesWithin(6), onTheBeat);

    UIButton& button = *Find<UIButton>("Go");
    // Off and on again starts the wait anew. Beats that simply ran on would come at 7, 9 and 11
    // seconds, which is 1, 3 and 5 in the second window, and a leftover pulse beside the new one
    // would add beats.
    for (const bool on : {false, true}) {
        button.autoScale = on;
        button.UpdateButton();
    }
    EXPECT_THAT(PulsesWithin(6), onTheBeat);

    button.autoScale = false;
    button.UpdateButton();
    EXPECT_THAT(PulsesWithin(6), ElementsAre());
}

class AdvertsTest : public ButtonsTest {
protected:
    // The flag is static and outlives the test's engine, so a test that clears it would change the
    // tests after it.
    ~AdvertsTest() override { GameStartCustom::IsAudioShowAds = true; }

    // Replaces the answers for all placements. It goes through a real file, as Load takes a path,
    // and may be called again while a button is loaded.
    void Answer(std::string_view placement)
    {
        const std::filesystem::path file = folder.Path() / "answers.yaml";
        std::ofstream(file) << "everyPlacement: " << placement;
        Answers() = std::move(*PublisherAnswers::Load(file));
    }

    // The CanvasGroup is added so that a test can lock the button through its group too. Loading
    // again points `button` at the new one but keeps the count of rewards.
    void LoadButton(std::string_view kind = "advert", std::string_view place = "gift")
    {
        LoadCanvas(fmt::format(
            " {{Watch: {{use: kit/buttons/{}, components: {{CanvasGroup: , UIAdButton: {{adPlace: {}}}}}}}}}", kind,
            place));
        button = Find<UIAdButton>("Watch");
        button->rewardedClick.Add(this, [this] { ++rewards; });
    }

    TemporaryFolder folder;
    Ref<UIAdButton> button;
    int rewards = 0;
};

TEST_F(AdvertsTest, AnOfferIsReportedAndPaysOnlyForASuccess)
{
    Answer("{result: Failed}");
    LoadButton();
    // The offer is reported on loading, before any tap.
    EXPECT_THAT(Calls(), testing::IsSupersetOf(
                             {R"(RewardedOfferShown["gift"])", R"(Event["ad_video_ready",{"ad_pos":"gift"}])"}));
    Tap();
    RunFrames(3);
    EXPECT_EQ(rewards, 0);

    Answer("{result: Success}");
    Tap();
    RunFrames(3);
    EXPECT_EQ(rewards, 1);
    // Both taps opened an advert, so the failed one was shown but not paid.
    EXPECT_THAT(Calls("OpenRewardedAd"), Contains(R"(OpenRewardedAd["gift"])").Times(2));
}

TEST_F(AdvertsTest, NoAdvertOpensForAFingerThatSlidOffOrOnALockedButtonButForAFakeClick)
{
    Answer("{result: Success}");
    LoadButton();
    Finger(PointerAction::Down, kMiddle);
    Finger(PointerAction::Move, kBeside);
    Finger(PointerAction::Up, kBeside);

    button->Get<CanvasGroup>()->SetInteractable(false);
    Tap();
    // The group is unlocked before the button itself is locked, so that the second tap meets the
    // button's own lock alone.
    button->Get<CanvasGroup>()->SetInteractable(true);
    button->SetInteractable(false);
    Tap();
    EXPECT_THAT(Calls("OpenRewardedAd"), ElementsAre());

    // The button is still locked here: unlike the plain UIButton, this one lets a fake click
    // through.
    button->FakeClick();
    RunFrames(3);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertsTest, ItSpinsUntilAnAdvertIsReadyAndShowsItsIconOnlyWhereThatIsAllowed)
{
    for (const auto& [kind, place] : {std::pair("advert", "gift"), {"advert_nested", "gift_mfzs"}}) {
        // The turn before left the flag cleared.
        GameStartCustom::IsAudioShowAds = true;
        Answer("{ready: false}");
        LoadButton(kind, place);
        // No advert is ready, so this tap must open none; the log is checked after both turns.
        Tap();
        EXPECT_TRUE(Find("Loading")->IsActive());
        EXPECT_FALSE(Find("Advert")->IsActive());

        Answer("{ready: true}");
        RunFrames();
        EXPECT_FALSE(Find("Loading")->IsActive());
        EXPECT_TRUE(Find("Picture")->IsActive());

        GameStartCustom::IsAudioShowAds = false;
        RunFrames();
        EXPECT_FALSE(Find("Picture")->IsActive());
    }
    EXPECT_THAT(Calls("OpenRewardedAd"), ElementsAre());
    // The adverts became ready after the buttons had loaded, and no event was reported for that.
    EXPECT_THAT(Calls("Event"), ElementsAre());

    // The flag is still cleared, so the icon hides as soon as it loads.
    LoadCanvas(" {Icon: {use: kit/icon, components: {AdsIconEnable: }}}");
    EXPECT_FALSE(Find("Icon")->IsActive());
}

TEST_F(AdvertsTest, TheNativeAdvertIsFoundAnewInEachSceneAndFittedOnRequest)
{
    // The second load replaces the first scene, so an instance kept from it would be stale.
    for (int level = 0; level < 2; ++level) {
        LoadCanvas(R"(
        Native:
          components: {Rectangle: {size: [500, 400]}, OriginAdsRect: {realTrans: ./Area}}
          children: {Area: {components: {Rectangle: }}})");
        EXPECT_EQ(OriginAdsRect::Instance(), Find<OriginAdsRect>("Native"));
    }
    // The area is fitted by this call: in a parent of 500 by 400 it becomes 400 by 224.
    OriginAdsRect::Instance()->Init();
    EXPECT_EQ(Find<Rectangle>("Area")->Size(), Vec2(400, 224));
    EXPECT_EQ(Find<Rectangle>("Area")->LocalPosition().y, -50);

    OriginAdsRect::Instance()->ShowAds("other");
    OriginAdsRect::Instance()->HideAds("other");
    EXPECT_THAT(Calls("OpenNativeAd"), ElementsAre(testing::HasSubstr("load_msg")));
    EXPECT_THAT(Calls("CloseAd"), ElementsAre(R"(CloseAd["other"])"));
}

}  // namespace
}  // namespace nightjar
