#pragma once

#include "engine/scene/component.h"

#include <string>

namespace nightjar {

class BossRewardManager;
class HeroSO;
class UICurrencyNode2;
class UIHeroChooseMenu;
class UIHeroInfoMenu;
class UIHeroMenu;

/// Reports the meta game to the first publisher: the hero screens opened, stars bought, heroes chosen and won, tokens
/// earned and spent, what was taken from a boss reward, and now and then the whole collection of heroes. It only
/// listens; the screens and managers it hears know nothing of it.
class AnalytcsTracker : public Component {
public:
    /// The name of each is the name of its event.
    enum class Event {
        hero_choose_menu,
        hero_info_menu,
        skin_upgrade,
        skin_changed,
        skin_unlocked,
        token_income,
        token_outcome,
        boss_reward_choice,
        skin_collection,
    };

    /// Raised by the start-up at every launch, so that the first level of a run reports the collection.
    static inline bool appLaunched = false;

    static void SendEvent(Event ev);
    /// Every hero the player owns, in the roster's order, as "id,skin,stars,items,selected," for each.
    static void SendCollectionEvent();
    static void TrackSkinUnlocked(Ref<HeroSO> hero);
    /// What the manager's current reward held. `isClosed`: a special offer was shown and turned down.
    static void TrackBossRewardManager(Event ev, bool isClosed, const BossRewardManager& manager);

    static void Describe(Type<AnalytcsTracker>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHeroChooseMenuAppeared();
    void OnHeroInfoMenuAppeared();
    void OnHeroUpgraded(Ref<HeroSO> hero);
    void OnHeroChanged(Ref<HeroSO> oldHero, Ref<HeroSO> newHero);
    void OnHeroMenuClosed(bool upgraded);
    void OnSkinUnlocked(Ref<HeroSO> hero);
    void OnRewardClaimed(bool specialShown);
    void OnSpecialRewardClaimed();
    void OnRewardClaimedB(bool specialShown);
    void OnSpecialRewardClaimedB();
    void OnTokensChanged(int count, int coins, const std::string& place, const std::string& currency);

    Ref<UIHeroChooseMenu> heroChooseMenu;
    Ref<UIHeroInfoMenu> heroInfoMenu;
    Ref<UIHeroMenu> heroMenu;
    Ref<BossRewardManager> bossRewardManager;
    Ref<BossRewardManager> bossRewardManagerB;
    Ref<UICurrencyNode2> tokenCurrencyNode;
};

}  // namespace nightjar
