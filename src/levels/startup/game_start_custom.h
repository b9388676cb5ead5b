#pragma once

#include "engine/scene/scenes.h"
#include "foundation/scene/scene_reference.h"

namespace nightjar {

class CanvasGroup;
class PacksFlow;
class Rectangle;

/// Start-up behind the loading bar: waits for the publishers, on the first launch measures the device to choose the
/// picture's quality, and then loads the saved level.
class GameStartCustom : public Component {
public:
    static constexpr std::string_view BENCHMARK_NEEDED = "G_Benchmark_Needed";
    static constexpr std::string_view BENCHMARK_RESULT = "G_Benchmark_Result";

    /// Whether advert buttons show their icon. The publisher may say no while the bar fills.
    static inline bool IsAudioShowAds = true;

    /// Whether the publisher's game parameters came; nothing until it has answered.
    static std::optional<bool> GameParametersAnswer() { return gameParametersAnswer; }

    void SetBar(float percent);
    void LerpBar(float percent, float time);

    static void Describe(Type<GameStartCustom>& type);

private:
    void OnWake() override;
    void OnStart() override;
    Routine StartUp();
    void RequestGameParameters();
    Routine PollAdvertIconSwitch();
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    void EnterSavedLevel() const;
    Ref<PacksFlow> PlayedFlow() const;

    static inline std::optional<bool> gameParametersAnswer;

    Ref<PacksFlow> flow;
    List<Ref<PacksFlow>> levelsFlows;  // those of the level manager, in its order
    SceneReference benchmarkScene;
    Ref<Rectangle> bar;
    Ref<CanvasGroup> splashScreenCanvasGroup;
    bool isGetCustomerSwitch = false;
};

}  // namespace nightjar
