/*
 * Plays an ordinary level whose goal is to free hostages and bring them along. `Init` spawns those
 * carried over from the level before, gathers every hostage in the scene and listens for each
 * one's rescue and death. `hostageQueue` holds the freed ones in order, while the two amounts are
 * recounted from `hostages` whenever they are needed. The exit opens while at least one freed
 * hostage lives, and the level fails once none is left, freed or not. Winning saves the queue for
 * the next level, or pays the rewards on the last one.
 */
#include "levels/modes/game_mode_hostages.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/text/number_text.h"
#include "levels/camera/camera_controller2.h"
#include "levels/progression/level_manager.h"
#include "levels/set_pieces/level_end_node.h"
#include "meta/rewards/boss_reward_connector.h"
#include "meta/rewards/boss_reward_manager.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/music_player.h"
#include "ui/hud/ui_goal_counter.h"
#include "ui/screens/contract/ui_new_boss_kill_screen.h"
#include "units/hostages/hostage_ai.h"
#include "units/hostages/hostage_elevator_spawner.h"
#include "units/hostages/hostages_save_load_functions.h"

namespace nightjar {
namespace {

// The camera closes in on the last hostage's body.
constexpr float kLossDistance = 0.7f;
constexpr float kLossZoomSpeed = 0.03f;
constexpr float kLossTrailing = 15;  // times as slow

}  // namespace

NIGHTJAR_CLASS(GameModeHostages);

void GameModeHostages::Describe(Type<GameModeHostages>& type)
{
    type.Extends<GameModeDefaultAbstract>();
    type.Field("uiGoalCounter", &GameModeHostages::uiGoalCounter).Required();
    type.Field("widgetIcon", &GameModeHostages::widgetIcon).Required();
    type.Field("bossRewardConnector", &GameModeHostages::bossRewardConnector).Required();
    type.Field("uiBossCardsScreen", &GameModeHostages::uiBossCardsScreen).Required();
    type.Field("refusedEntry", &GameModeHostages::refusedEntry);
}

void GameModeHostages::Init()
{
    GameModeDefaultAbstract::Init();
    // A new contract starts with nobody to bring along.
    if (levelManager->CurrentLevelNumber() == 0) {
        // Must come before the amount is read below, or hostages of the previous contract would be
        // spawned into the new one.
        HostagesSaveLoadFunctions::SaveState({});
    }
    hostageQueue.clear();
    // A level may have no spawner; the queue then stays empty and those saved earlier do not
    // appear.
    if (const Ref<HostageElevatorSpawner> spawner = HostageElevatorSpawner::Instance()) {
        hostageQueue = spawner->SpawnHostages(HostagesSaveLoadFunctions::GetHostagesAmount());
        HostagesSaveLoadFunctions::LoadSexes(hostageQueue);
    }
    // Searched after the spawning, so that the hostages who rode in are counted and listened to
    // like those placed in the level.
    hostages = Scenes::FindAll<HostageAI>();

    uiGoalCounter->Init();
    uiGoalCounter->SetSprite(widgetIcon);
    EventStartGameplay.Add(uiGoalCounter.Get(), &UIGoalCounter::Appear);
    UpdateAmount();
    if (amountHostagesOnLevel > 0) {
        UpdateCounter();
    } else {
        uiGoalCounter->TickAppears();
    }

    player = GameConnector::Player();
    for (const Ref<HostageAI>& hostage : hostages) {
        hostage->EventTake.Add(this, &GameModeHostages::OnHostageTake);
        hostage->EventDeath.Add(this, &GameModeHostages::OnHostageDeath);
    }
}

void GameModeHostages::UpdateAmount()
{
    amountTaken = 0;
    amountHostagesOnLevel = 0;
    for (const Ref<HostageAI>& hostage : hostages) {
        if (hostage && !hostage->Died()) {
            // The dead count in neither amount. Of four hostages with one dead, one freed and two
            // still held, this gives 1 taken and 2 on the level.
            ++(hostage->Freed() ? amountTaken : amountHostagesOnLevel);
        }
    }
}

void GameModeHostages::UpdateCounter()
{
    if (amountHostagesOnLevel > 0) {
        uiGoalCounter->SetCounterText(ToText(amountHostagesOnLevel));
    } else {
        uiGoalCounter->TickAppears();
    }
}

void GameModeHostages::Update(float /*delta*/)
{
    ++nTick;
    // The exit is refreshed every `kExitRefresh` calls, so the interval is counted in frames and
    // not in seconds.
    if (nTick % kExitRefresh == 0 && endNode) {
        UpdateAmount();
        // The exit is also closed again here if the last freed hostage dies while others are still
        // held.
        endNode->Activate(amountTaken > 0, refusedEntry.Value());
    }
}

void GameModeHostages::OnHostageTake(Ref<IUnit> hostageUnit)
{
    const Ref<HostageAI> hostage = hostageUnit.As<HostageAI>();
    hostageQueue.push_back(hostage);
    // The index is the place in the queue from zero: the third hostage to join gets 2.
    hostage->SetIndex(hostageQueue.Count() - 1);
    UpdateAmount();
    UpdateCounter();
    uiGoalCounter->StartTextAnim();
}

void GameModeHostages::OnHostageDeath(Ref<IUnit> hostageUnit)
{
    const Ref<HostageAI> hostage = hostageUnit.As<HostageAI>();
    // Does nothing for a hostage who had not been freed, as he was not in the queue.
    std::erase(hostageQueue, hostage);
    for (int index = 0; index < hostageQueue.Count(); ++index) {
        // Closes the gap the dead one left: if the second of three dies, the third moves from
        // index 2 to 1.
        hostageQueue[index]->SetIndex(index);
    }
    UpdateAmount();
    Log::Error("amountTaken ===  {}, amountHostagesOnLevel == {}", amountTaken, amountHostagesOnLevel);
    // One living hostage, freed or held, keeps the level going; the loss below needs both amounts
    // at zero.
    if (amountTaken + amountHostagesOnLevel > 0) {
        return;
    }
    cameraController->ChangeCamDistance(kLossDistance, kLossZoomSpeed);
    cameraController->target = hostage->HitBone();
    // Multiplies the current value by 15, so the camera drifts to the body from whatever smoothing
    // was set before.
    cameraController->SetSmoothSpeed(cameraController->SmoothSpeed() * kLossTrailing);
    uiGoalCounter->StopBlinking();
    uiGoalCounter->SkullAppears();
    RaiseFailLevel();
    gameFailed = true;
    if (player) {
        player->Stop();
    }
}

void GameModeHostages::OnElevatorEnter()
{
    if (gameFailed) {
        // After a loss the exit still ends play, but the inherited steps, the tutorial's farewell
        // and the progress bar, are left out.
        RaiseEndGameplay();
        return;
    }
    GameModeDefaultAbstract::OnElevatorEnter();
}

void GameModeHostages::WinLevel()
{
    if (levelManager->IsLastLevel()) {
        SetBossFinish();
        // The last level has no next one to bring hostages to, so the queue is not saved;
        // completion comes when the contract's screen closes.
        return;
    }
    UpdateAmount();
    // Saved before completion is raised, so that a listener who moves on to the next level finds
    // the new state.
    HostagesSaveLoadFunctions::SaveState(hostageQueue);
    RaiseCompleteLevel();
}

void GameModeHostages::SetBossFinish()
{
    if (musicPlayer) {
        musicPlayer->GoSilent();
    }
    // The contract's screen follows its rewards.
    const Ref<BossRewardManager> rewards = bossRewardConnector->GetManager();
    // Subscribed before the rewards are given, since the closing of their screen opens the
    // contract's.
    rewards->EventRewardScreenClosed.Add(this, [this] { EndContract(*uiBossCardsScreen); });
    rewards->GiveRewards();
}

}  // namespace nightjar
