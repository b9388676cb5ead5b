#pragma once

#include "levels/modes/game_mode_default_abstract.h"
#include "services/localisation/localized_string.h"

namespace nightjar {

class BossRewardConnector;
class Character;
class HostageAI;
class IUnit;
class Sprite;
class UIGoalCounter;
class UINewBossKillScreen;

/// A floor of hostages. The exit is open only while at least one freed hostage lives, and the floor is lost when all of
/// them are dead. Whoever leaves with the hero comes up with him on the next floor of the contract; the last floor
/// ends, like a boss's, with the contract's rewards.
class GameModeHostages : public GameModeDefaultAbstract {
public:
    void Init() override;
    void Update(float delta) override;
    void WinLevel() override;

    const List<Ref<HostageAI>>& HostageQueue() const { return hostageQueue; }

    static void Describe(Type<GameModeHostages>& type);

protected:
    void OnElevatorEnter() override;

private:
    void OnHostageTake(Ref<IUnit> hostageUnit);
    void OnHostageDeath(Ref<IUnit> hostageUnit);
    void UpdateAmount();
    void UpdateCounter();
    void SetBossFinish();

    static constexpr int kExitRefresh = 5;  // frames

    Ref<UIGoalCounter> uiGoalCounter;
    Ref<Sprite> widgetIcon;
    Ref<BossRewardConnector> bossRewardConnector;
    Ref<UINewBossKillScreen> uiBossCardsScreen;
    LocalizedString refusedEntry;  // what the hero is told at the closed exit
    Ref<Character> player;
    List<Ref<HostageAI>> hostages;
    List<Ref<HostageAI>> hostageQueue;
    int nTick = 0;
    int amountTaken = 0;            // alive and freed
    int amountHostagesOnLevel = 0;  // alive and still locked
    bool gameFailed = false;
};

}  // namespace nightjar
