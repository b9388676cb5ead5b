/*
 * Moves the loading bar while start-up goes on in routines. StartUp waits for the publisher, fills
 * the bar in timed steps and then either loads the benchmark scene or enters the saved level. On
 * the benchmark path OnSceneLoaded starts the measurement, whose callback stores the result and
 * enters the level. A second routine polls for the advert icon switch meanwhile.
 */
#include "levels/startup/game_start_custom.h"

#include "edition/analytics/analytcs_tracker.h"
#include "edition/envelopes/platform_util.h"
#include "engine/prefs/preferences.h"
#include "engine/render/quality.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rectangle.h"
#include "levels/progression/level_manager.h"
#include "levels/startup/benchmark_scene.h"
#include "publisher/publishers.h"
#include "services/config/remote_game_config.h"
#include "services/publishing/ads_name.h"

namespace nightjar {
namespace {

// The bar slides in from the left, behind a mask; in reference pixels.
constexpr float kBarWidth = 550;
constexpr float kBarStart = -565;
// More than 1, since BarX(1) is 550 - 565 = -15, still left of zero; this gives 580.25 - 565 =
// 15.25.
constexpr float kBarFull = 1.055f;

constexpr int kGameParametersVersion = 1;

constexpr int kMostPolls = 6;
constexpr float kFirstPollDelay = 0.5f;  // real seconds
constexpr float kPollInterval = 1.5f;

float BarX(float percent)
{
    return percent * kBarWidth + kBarStart;
}

}  // namespace

NIGHTJAR_CLASS(GameStartCustom);

void GameStartCustom::Describe(Type<GameStartCustom>& type)
{
    type.Field("flow", &GameStartCustom::flow).Required();
    type.Field("levelsFlows", &GameStartCustom::levelsFlows);
    type.Field("benchmarkScene", &GameStartCustom::benchmarkScene).Required();
    type.Field("bar", &GameStartCustom::bar).Required();
    type.Field("splashScreenCanvasGroup", &GameStartCustom::splashScreenCanvasGroup);
}

void GameStartCustom::SetBar(float percent)
{
    bar->SetLocalPosition({BarX(percent), 0, 0});
}

void GameStartCustom::LerpBar(float percent, float time)
{
    // Ends a slide that is still under way, so that two do not pull at the same x.
    Tweens::Complete(bar.Get());
    bar->TweenLocalX(BarX(percent), time);
}

void GameStartCustom::OnWake()
{
    Publishers::B().Event("app_loading_show");
    StartRoutine(StartUp());
    SetBar(0.1f);
}

void GameStartCustom::OnStart()
{
    IsAudioShowAds = true;
    StartRoutine(PollAdvertIconSwitch());
}

Routine GameStartCustom::StartUp()
{
    RequestGameParameters();
    co_await Until([] { return Publishers::A().IsInitialised(); });

    SetBar(0);
    LerpBar(0.2f, 0.2f);
    // Each slide is waited out before the next begins. With the extra second the filling takes 0.2
    // + 1 + 0.25 + 0.5 = 1.95 seconds.
    co_await Seconds(0.2f);
    co_await Seconds(1);
    LerpBar(0.6f, 0.25f);
    co_await Seconds(0.25f);
    LerpBar(0.9f, 0.5f);
    co_await Seconds(0.5f);
    AnalytcsTracker::appLaunched = true;

    // A missing entry counts as 1. It becomes 0 only once a result is stored, so a launch cut
    // short before that measures again.
    if (Preferences::GetInt(BENCHMARK_NEEDED, 1) == 1) {
        // Subscribed before the load, so that the event cannot be missed.
        Scenes::EventLoaded().Add(this, &GameStartCustom::OnSceneLoaded);
        Scenes::Load(benchmarkScene, LoadMode::Additive);
        // These pauses only pace the bar; the level is entered from the benchmark's callback.
        co_await Seconds(0.5f);
        SetBar(0.95f);
        co_await Seconds(0.5f);
    } else {
        EnterSavedLevel();
    }
    SetBar(kBarFull);
}

void GameStartCustom::RequestGameParameters()
{
    // Cleared first, so that an earlier request's answer is not taken for this one's.
    gameParametersAnswer.reset();
    Publishers::B().RequestGameParameters(kGameParametersVersion, this, [](bool success) {
        gameParametersAnswer = success;
        if (success) {
            // Without a configured value the present one stays.
            AdsName::zuka_ydjf = Publishers::B().ConfigValue("ydjf").value_or(AdsName::zuka_ydjf);
        }
        // The red envelopes may be waiting for it.
        HongbaoStarter::PlatformUtil::onGameParamFectched(success);
    });
}

Routine GameStartCustom::PollAdvertIconSwitch()
{
    // An empty answer means asking again. The sixth and last poll comes after 0.5 + 5 * 1.5 = 8
    // real seconds; if that is empty too, the icon stays on as OnStart set it.
    for (int poll = 0; poll < kMostPolls && !isGetCustomerSwitch; ++poll) {
        co_await RealSeconds(poll == 0 ? kFirstPollDelay : kPollInterval);
        if (const std::string answer = Publishers::B().CustomSwitch("vlogo"); !answer.empty()) {
            isGetCustomerSwitch = true;
            IsAudioShowAds = answer == "1";
        }
    }
}

void GameStartCustom::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/)
{
    Scenes::EventLoaded().Remove(this, &GameStartCustom::OnSceneLoaded);
    if (scene->Id() != benchmarkScene.ScenePath()) {
        return;
    }
    BenchmarkScene::Instance()->RunBenchmark([this](BenchmarkResult result) {
        // Stored before EnterSavedLevel, which reads it back from the preferences.
        Preferences::SetInt(BENCHMARK_RESULT, static_cast<int>(result));
        Preferences::SetInt(BENCHMARK_NEEDED, 0);
        EnterSavedLevel();
    });
}

void GameStartCustom::EnterSavedLevel() const
{
    const int stored = Preferences::GetInt(BENCHMARK_RESULT);
    // The stored number may lie outside the enum: a negative one becomes 0, and one above High
    // becomes High.
    Quality::SetLevel(static_cast<QualityLevel>(std::clamp(stored, 0, static_cast<int>(QualityLevel::High))));
    LevelManager::GameStart(*PlayedFlow());
}

/// The level manager goes on in the order of contracts that the publisher picks, so the saved level must be found in
/// that one too. `flow` stands for any other, as the level manager then plays the first.
Ref<PacksFlow> GameStartCustom::PlayedFlow() const
{
    const Node* settings = Publishers::A().GameSettings();
    // Without settings the index is 0, which picks the first of `levelsFlows`, or `flow` if that
    // list is empty.
    const int index = settings ? RemoteGameConfig::From(*settings).levels_flow_index : 0;
    return levelsFlows.HasIndex(index) ? levelsFlows[index] : flow;
}

}  // namespace nightjar
