#pragma once

#include "engine/scene/component.h"
#include "services/config/remote_config_initter.h"

#include <string_view>

namespace nightjar {

class BossRewardConnector;
class HeroContainer;
class HeroSO;
class HeroesButton;
class LevelManager;
class UIHeroMenu;

/// At the first level of a contract after the tutorial, opens the heroes window by itself: once to show how a star is
/// bought, then on the hero a boss reward has just won, or else when a hero has a star to buy.
class OnboardingTutorManager : public Component {
public:
    static constexpr std::string_view PREF_LAST_UNLOCKED_SKIN_ID = "T_LastUnlockedSkin";
    static constexpr std::string_view PREF_ANIMATION_FIRST_TIME = "T_AnimationFirstTime";
    static constexpr std::string_view PREF_ANIMATION_SECOND_TIME = "T_AnimationSecondTime";

    /// The hero won by a boss reward and not yet shown, if any hero carries the stored name.
    Ref<HeroSO> GetLastSkin() const;
    static void ClearLastSkin();

    static void Describe(Type<OnboardingTutorManager>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void Decide();

    Ref<LevelManager> levelManager;
    Ref<BossRewardConnector> rewardConnector;
    Ref<HeroContainer> heroContainer;
    Ref<HeroesButton> heroesButton;
    Ref<HeroSO> defaultHero;  // whose star is bought in the show
    Ref<UIHeroMenu> heroMenu;
    bool initted = false;
};

/// Which heroes the first rewards hand out under each reward mode. Read by no code: it is there for whoever tunes
/// the rewards.
class HeroOnboardingManager : public Component {
public:
    struct HeroRewards {
        static void Describe(Type<HeroRewards>& type);

        BossRewardMode rewardMode = BossRewardMode::OneCase;
        Ref<HeroContainer> heroContainer;
        bool isFreeHero = false;
    };

    static void Describe(Type<HeroOnboardingManager>& type);

private:
    List<HeroRewards> heroesWithTarget;
};

}  // namespace nightjar
