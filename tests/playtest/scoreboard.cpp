#include "playtest/scoreboard.h"

#include "engine/scene/scenes.h"
#include "levels/flow/level_flow_controller.h"

namespace nightjar::playtest {

Scoreboard::Scoreboard()
{
    Scenes::EventActiveChanged().Add(this, [this] { playing = false; });
    Scenes::EventLoaded().Add(this, [this](Ref<Scene> scene, LoadMode) {
        if (scene->Name() == "CoreScene") {
            Follow();
        }
    });
}

void Scoreboard::Follow()
{
    const Ref<LevelFlowController> flow = Scenes::Find<LevelFlowController>();
    if (!flow) {
        return;
    }
    flow->EventGameplayStarted.Add(this, [this] { playing = true; });
    flow->EventGameplayEnded.Add(this, [this] { playing = false; });
    flow->EventLevelCompleted.Add(this, [this] { ++levelsWon; });
    flow->EventLevelFailed.Add(this, [this](bool died) {
        playing = false;
        deaths += died ? 1 : 0;
    });
}

}  // namespace nightjar::playtest
