#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace nightjar {

class EnemyCollection;
class EnemyFSM;
class FloatingJoystick;
class LevelEndNode;
class LevelFlowController;
class LevelManager;
class PlayerItem;
class UIMainMenu;
class UINewBossKillScreen;
class UIProposalScreen;
class UIRateUsScreen;
class UIRewardSpecialPanel;
class UITutorialFinalScreen;

/// Tells the first publisher how far a new player gets through the early contracts: the menu tapped, the stick
/// touched, each guard and the boss killed, the exit reached, the shop and the rewards dealt with. A step is named by
/// its contract and floor, such as "contract_2" and "lvl_1_shop_closed". Beyond `maxTutorStepsPack` it switches its
/// object off and says nothing.
class TutorialStepsSender : public Component {
public:
    static constexpr std::string_view PREF_FIRST_LOAD = "kFirstLoad";
    static constexpr std::string_view TUTOR_TUTORNAME = "tutorial";
    static constexpr std::string_view CONTRACT_TUTORNAME = "contract_";
    static constexpr std::string_view LEVEL_PREFIX = "lvl_";
    static constexpr std::string_view GAME_LOADED = "game_loaded";
    static constexpr std::string_view MENU_CLOSED = "tapped_to_start";
    static constexpr std::string_view JOYSTICK_APPEARED = "player_moved";
    static constexpr std::string_view SHOPITEM_PICKED = "shopitem_picked";
    static constexpr std::string_view SHOP_CLOSED = "shop_closed";
    static constexpr std::string_view BOSS_CONTINUE = "boss_continue_press";
    static constexpr std::string_view CONTRACT_NEXT = "contract_next_press";
    static constexpr std::string_view TUTOR_NEXT = "tutor_next_press";
    static constexpr std::string_view RATEUS_ENDED = "rateus_ended";
    static constexpr std::string_view ELEVATOR_ENTER = "elevator_risen";
    static constexpr std::string_view ENEMY_KILL_PREFIX = "enemy_";
    static constexpr std::string_view ENEMY_KILL_POSTFIX = "_killed";
    static constexpr std::string_view BOSS_KILL = "boss_killed";
    static constexpr std::string_view CHEST_REWARD_CLAIMED = "chest_reward_claimed";
    static constexpr std::string_view CHEST_REWARD_CLOSED = "chest_reward_closed";

    void SendStep(std::string_view stepName) const;
    /// For a button to call, bound in a scene; no code calls it.
    void OnBossContinuePressed() { SendStep(BOSS_CONTINUE); }

    /// The ordinary enemies that the level began with, by their world z, lowest first; enemies level with each other
    /// keep the order the registry found them in.
    List<Ref<EnemyFSM>> GetEnemiesSorted() const;

    static void Describe(Type<TutorialStepsSender>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void OnItemAcquired(Ref<PlayerItem> item, bool forAdvert);
    void OnEnemyKilled(Ref<EnemyFSM> enemy);
    /// A handler for an event that has only one step to send.
    auto Step(std::string_view stepName) const
    {
        return [this, stepName] { SendStep(stepName); };
    }

    int maxTutorStepsPack = 0;
    Ref<LevelManager> levelManager;
    Ref<FloatingJoystick> floatingJoystick;
    Ref<LevelFlowController> flowController;
    Ref<EnemyCollection> enemyCollection;
    Ref<UIProposalScreen> uiProposalScreen;
    Ref<UIMainMenu> uiMainMenu;
    Ref<UITutorialFinalScreen> uiTutorScreen;
    Ref<UIRateUsScreen> uiRateUs;
    Ref<UINewBossKillScreen> uiCardsScreen;
    Ref<UIRewardSpecialPanel> rewardSpecialPanel;
    Ref<LevelEndNode> levelEndNode;  // the level's own; a boss's floor has none

    List<Ref<EnemyFSM>> enemiesSorted;
    bool levelStarted = false;
    bool playerStarted = false;
    bool joystickSended = false;
    bool itemPicked = false;
};

}  // namespace nightjar
