/*
 * Keeps score by listening to events. The constructor listens for scene changes, each load of the
 * core scene hooks up that level's flow, and each start of play looks up the hero.
 */
#include "playtest/scoreboard.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "levels/flow/level_flow_controller.h"
#include "player/health/player_stats_handler.h"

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
    // A core scene without a flow controller leaves the scores as they are.
    if (!flow) {
        return;
    }
    flow->EventGameplayStarted.Add(this, [this] {
        playing = true;
        playStart = Time::Frame();
        FollowHero();
    });
    flow->EventGameplayEnded.Add(this, [this] {
        playing = false;
        playEnd = Time::Frame();
    });
    flow->EventLevelCompleted.Add(this, [this] { ++levelsWon; });
    flow->EventLevelFailed.Add(this, [this](bool died) {
        // If play had already ended, that earlier frame stands: an end at frame 500 and a failure
        // at 560 leave `playEnd` at 500.
        if (playing) {
            playEnd = Time::Frame();
        }
        playing = false;
        deaths += died ? 1 : 0;
    });
}

void Scoreboard::FollowHero()
{
    const Ref<PlayerStatsHandler> now = Scenes::Find<PlayerStatsHandler>();
    // Listening twice to the same hero would count each fall twice.
    if (now && now != hero) {
        hero = now;
        hero->EventDeath.Add(this, [this] { ++falls; });
    }
}

int Scoreboard::PlayFrames() const
{
    return (playing ? Time::Frame() : playEnd) - playStart;
}

}  // namespace nightjar::playtest
