#pragma once

#include "levels/modes/game_mode.h"

namespace nightjar {

class BossFightController;
class BossRewardConnector;
class CameraController2;
class Character;
class EnemyCollection;
class EnemyFSM;
class GameplayFlow;
class LevelManager;
class LevelProgressNodeHandler;
class MusicPlayer;
class UIBossHPBar;
class UINewBossKillScreen;

/// A fight with one boss. There is no exit: the level is won a moment after he dies, and the contract ends with it. A
/// boss met in the tutorial ends the tutorial instead.
class GameModeBoss : public GameMode {
public:
    void Init() override;
    void StartIntro() override;
    void OnStartLevel() override;
    std::optional<MainMenuParameters> GetMainMenuParameters() const override;
    void WinLevel() override;

    static void Describe(Type<GameModeBoss>& type);

private:
    void OnPreHit(Ref<EnemyFSM> enemy);
    void OnEnemyDeath(Ref<EnemyFSM> enemy);
    void OnRevive();
    void SetBossFinish();
    void DisableProgressBar();

    Ref<LevelManager> levelManager;
    Ref<LevelProgressNodeHandler> levelProgressNode;
    Ref<EnemyCollection> enemyCollection;
    Ref<GameplayFlow> gameplayFlow;
    Ref<UIBossHPBar> bossHPBar;
    Ref<BossRewardConnector> bossRewardConnector;
    Ref<UINewBossKillScreen> uiBossCardsScreen;  // the contract's end

    Ref<BossFightController> bossFightController;  // the level's own
    Ref<Character> player;
    Ref<MusicPlayer> musicPlayer;
    Ref<CameraController2> cameraController;
    bool winSkipped = false;  // the boss died while the hero was down
    bool finished = false;
};

}  // namespace nightjar
