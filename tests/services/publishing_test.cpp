/*
 * Drives the game's publishing wrappers against a local publisher and checks the calls it logs,
 * the adverts it shows and the remote settings it answers. Some tests restart the game with a
 * publisher file of their own, while others change the answers in place before loading objects.
 * Rewards arrive through a callback after some running time, so tests run frames before they look
 * at the results. Level marks and remote settings are kept in shared state, and several tests
 * depend on what an earlier step left there.
 */
#include "engine/ui/button.h"
#include "publisher/local/publisher_display.h"
#include "services/config/remote_config_initter.h"
#include "services/publishing/level_event_wrapper.h"
#include "services/publishing/ostrel_ads_manager.h"
#include "services/publishing/ostrel_wrapper.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

#include <fstream>

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PublishingTest : public GameTest {
protected:
    // Joins a call's name with its arguments as dumped text, so that one string comparison covers
    // both, including the order of the arguments.
    std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        for (const CallLog::Call& call : GetGame().GetPublishers().Log().Calls()) {
            calls.push_back(call.name + call.arguments.dump());
        }
        return calls;
    }

    // The temporary stream closes at the end of its statement, so the file is complete before the
    // game reads it. The old game is destroyed first, because otherwise both would exist while the
    // new one is built. References into the old game are invalid afterwards.
    void RestartWith(std::string_view publisherYaml)
    {
        const std::filesystem::path file = folder.Path() / "answers.yaml";
        std::ofstream(file) << publisherYaml;
        engine.reset();
        engine = std::make_unique<Game>(DefaultOptions(), file);
    }

    // The receiver decides how long the reward is wanted: when it is gone, the callback is not
    // run.
    void Watch(Ref<Tracked> receiver)
    {
        OstrelWrapper::ShowRewarded("gift", receiver, [this](bool success) { rewards.push_back(success); });
    }

    TemporaryFolder folder;
    std::vector<bool> rewards;
};

TEST_F(PublishingTest, ALevelIsReportedOncePerNumberUntilAFailureResetsTheMarks)
{
    // The mark holds the highest level reported. 1 and 2 pass, the second 2 is a repeat, and the
    // last 1 lies below the mark.
    for (const int level : {1, 2, 2, 1}) {
        LevelEventWrapper::TrackLevelStarted(level);
    }
    LevelEventWrapper::TrackLevelCompleted(7, 3, "extra");
    // Completions have a mark of their own. Level 5 lies below 7 and is dropped.
    LevelEventWrapper::TrackLevelCompleted(5, 0);
    EXPECT_EQ(Preferences::GetInt("kStartedLevel"), 2);
    EXPECT_EQ(Preferences::GetInt("kCompletedLevel"), 7);
    LevelEventWrapper::ResetTrackLevel();
    // With the marks reset, level 2 is reported once more, both started and completed.
    LevelEventWrapper::TrackLevelStarted(2);
    LevelEventWrapper::TrackLevelCompleted(2, 0);

    EXPECT_THAT(Calls(), ElementsAre("LevelStarted[1]", "LevelStarted[2]", R"(LevelCompleted["extra",7,3])",
                                     "LevelStarted[2]", "LevelCompleted[2,0]"));
}

TEST_F(PublishingTest, EventsPutTheirNumbersFirstAndAnInterstitialWaitsForTheRatePrompt)
{
    int completions = 0;
    // Numbers move ahead of the texts wherever they were passed, each group keeping its own order.
    // The event that has only attributes leaves no entry in the log.
    OstrelWrapper::TrackEvent("e", "a", 1, "b", 2);
    OstrelWrapper::TrackEvent("e", "a", "b", 1);
    OstrelWrapper::TrackEvent("e", EventAttributes{{"a", "b"}});
    OstrelAdsManager::TryShowInterstitial("end", false, [&] { ++completions; });
    OstrelAdsManager::TryShowInterstitial("end", true, [&] { ++completions; });

    // Of the two requests, one runs its callback and only one asks whether an advert is ready.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Calls(),
                ElementsAre(R"(Event["e",1,2,"a","b"])", R"(Event["e",1,"a","b"])", R"(IsInterstitialReady["end"])"));
}

TEST_F(PublishingTest, OnlyAnAdvertWatchedToItsEndPaysAndTimeStandsStillMeanwhile)
{
    // An unusual scale shows that the former value is restored at the end, not simply 1.
    Time::SetScale(1.1f);
    Watch(this);
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 0);
    Find<Button>("CloseAdvert")->Click();
    RunFor(3);
    // An empty list means that the callback was not run at all, not even with false.
    EXPECT_THAT(rewards, testing::IsEmpty());

    // Two requests in a row must pay once, so the second is not queued behind the first.
    Watch(this);
    Watch(this);
    RunFor(1.9f);
    EXPECT_THAT(rewards, testing::IsEmpty());
    RunFor(3);
    EXPECT_THAT(rewards, ElementsAre(true));
    EXPECT_EQ(Time::Scale(), 1.1f);
}

TEST_F(PublishingTest, ARewardThatArrivesAfterItsScreenIsGoneIsDropped)
{
    LoadObjects("Screen:");
    Watch(Find("Screen"));
    // Loading another scene destroys the receiver while its advert is still running. The reward is
    // dropped, but the card must close all the same.
    LoadObjects("Other:");
    RunFor(3);
    EXPECT_THAT(rewards, testing::IsEmpty());
    EXPECT_FALSE(PublisherDisplay::Get()->IsShowingCard());
}

TEST_F(PublishingTest, APublisherFileChangesOnlyTheValuesItHolds)
{
    // The file sets one game parameter, a result for placements in general and two exceptions. A
    // config value it does not mention keeps its default of 0.
    RestartWith("gameParameters: {hbsh: 1}\n"
                "everyPlacement: {result: Success}\n"
                "placements: {gift: {result: Failed}, level_win: {ready: false, levels: [3]}}");
    IServiceB& service = Publishers::B();
    EXPECT_EQ(service.GameParameter("hbsh"), "1");
    EXPECT_EQ(service.ConfigValue("ydjf"), "0");
    // An advert can be ready and still fail when opened, as gift does below.
    EXPECT_TRUE(service.IsAdReady("gift"));
    EXPECT_TRUE(service.IsAdOnForLevel("level_win", 3));
    EXPECT_FALSE(service.IsAdOnForLevel("level_win", 4));

    std::vector<AdResult> results;
    // These take the three routes in turn: other gets the general Success, gift its own Failed,
    // and level_win is refused because it is not ready.
    for (const std::string placement : {"other", "gift", "level_win"}) {
        service.OpenRewardedAd(placement, this, [&](AdResult result) { results.push_back(result); });
    }
    RunFrames();
    EXPECT_THAT(results, ElementsAre(AdResult::Success, AdResult::Failed, AdResult::NotReady));
}

TEST_F(PublishingTest, ABrokenPublisherFileIsReportedWithItsLineAndNothingLaunches)
{
    // The first text is malformed YAML, the second is well formed but has an unknown key. Both
    // stand on the second line, which the report must name.
    for (const std::string_view secondLine : {"placements: {a: [}", "chanel: x"}) {
        RestartWith("language: en\n" + std::string(secondLine));
        GetGame().Launch();
        RunFrames();
        EXPECT_THAT(TakeContentErrors(), ElementsAre(HasSubstr("answers.yaml:2: ")));
        // The launch must not have gone on to the first scene of the build.
        EXPECT_NE(Scenes::Active()->BuildIndex(), 0);
    }
}

TEST_F(PublishingTest, RemoteSettingsFallBackKeyByKeyAndAreLeftAloneWithoutARecord)
{
    using Config = RemoteConfigInitter;
    constexpr std::string_view kConfig = "Config: {use: core/remote_config}";
    std::vector<std::string> errors;
    // The handler refers to a local list, while the fixture it is registered under outlives the
    // test body. It is therefore removed explicitly once the messages are checked.
    const Subscription listening =
        Log::EventWritten().Add(this, [&](const LogEntry& entry) { errors.push_back(entry.text); });
    // Each bad value costs only its own key. The text lots is no number, so the shop money stays
    // at 300, and 1.5 is refused for the adaptive mode. The other two keys are taken, and each
    // refusal logs one message.
    RestartWith("game_settings: {meta_mode: 2, money_in_shop: lots, adaptive_mode: 1.5, levels_flow_index: 4}");
    LoadObjects(kConfig);
    EXPECT_EQ(Config::bossesRewardMode, BossRewardMode::ThreeCases);
    EXPECT_EQ(Config::levelsFlowIndex, 4);
    EXPECT_EQ(Config::moneyInShop, 300);
    EXPECT_EQ(Config::adaptiveStartLevel, 20);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("money_in_shop"), HasSubstr("adaptive_mode")));
    Log::EventWritten().Remove(listening);

    // An empty node means that there is no record, so the 4 from the previous load stays.
    GetGame().GetPublishers().Answers().gameSettings = {};
    LoadObjects(kConfig);
    EXPECT_EQ(Config::levelsFlowIndex, 4);

    // An empty map is a record without keys, so this time the settings go back to their defaults.
    GetGame().GetPublishers().Answers().gameSettings = Node::MakeMap();
    LoadObjects(kConfig);
    EXPECT_EQ(Config::bossesRewardMode, BossRewardMode::OneCase);
    EXPECT_EQ(Config::levelsFlowIndex, 0);
}

}  // namespace
}  // namespace nightjar
