/*
 * Turns events of the hero menus, the two boss reward managers, the token counter and the hero
 * manager into analytics events. Subscriptions to the scene's own objects are made in OnEnable and
 * undone in OnDisable, while the one to the hero manager is made once in OnStart. Small handlers
 * pick the event and its values, and everything leaves through OstrelWrapper::TrackEvent. The
 * static appLaunched flag is shared by successive trackers, so that only the first to start after
 * it is raised sends the collection.
 */
#include "edition/analytics/analytcs_tracker.h"

#include "engine/base/enum_names.h"
#include "engine/content/type.h"
#include "meta/heroes/hero_manager.h"
#include "meta/heroes/hero_presentation_so.h"
#include "meta/items/player_item.h"
#include "meta/rewards/boss_reward_manager.h"
#include "meta_screens/heroes/ui_hero_choose_menu.h"
#include "meta_screens/heroes/ui_hero_info_menu.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "services/publishing/ostrel_wrapper.h"
#include "ui/wallet/ui_currency_node2.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace nightjar {
namespace {

// The enumerator's own name is what gets sent, so renaming an enumerator renames the event in the
// reports.
std::string NameOfEvent(AnalytcsTracker::Event ev)
{
    return std::string(NameOf(ev));
}

/// What the star just bought is known by: the item it earns, or nothing; the tenth by the master's look.
std::string StarDetail(const HeroSO& hero, int stars)
{
    // Tested before the abilities are looked up, so at this count the skin's name is sent even if
    // an ability exists for it.
    if (stars == HeroSO::starsToMaster) {
        return hero.SkinName();
    }
    const HeroAbility* ability = hero.GetAbility(stars);
    // A star may have no ability, and an ability may have no item; either way the detail is an
    // empty string.
    return ability && ability->Item() ? ability->Item()->ID() : std::string();
}

/// A hero by the id of his presentation's hero, an amount in decimal.
std::string RewardValue(const UIRewardData& entry)
{
    // Only skins are described by a hero; for other types the amount is the whole description.
    if (entry.type != RewardType::Skin) {
        return std::to_string(entry.value);
    }
    // Both the presentation and the hero it leads to may be null, and the value is then an empty
    // string, so the entry still appears in the report.
    const Ref<HeroSO> hero = entry.heroPresentationSO ? entry.heroPresentationSO->GetHeroSO() : Ref<HeroSO>();
    return hero ? hero->HeroID() : std::string();
}

}  // namespace

NIGHTJAR_CLASS(AnalytcsTracker);

void AnalytcsTracker::Describe(Type<AnalytcsTracker>& type)
{
    type.Field("heroChooseMenu", &AnalytcsTracker::heroChooseMenu).Required();
    type.Field("heroInfoMenu", &AnalytcsTracker::heroInfoMenu).Required();
    type.Field("heroMenu", &AnalytcsTracker::heroMenu).Required();
    type.Field("bossRewardManager", &AnalytcsTracker::bossRewardManager).Required();
    type.Field("bossRewardManagerB", &AnalytcsTracker::bossRewardManagerB).Required();
    type.Field("tokenCurrencyNode", &AnalytcsTracker::tokenCurrencyNode).Required();
}

void AnalytcsTracker::SendEvent(Event ev)
{
    OstrelWrapper::TrackEvent(NameOfEvent(ev));
}

// Packs the whole roster into one string, five values to a hero and a comma after each, the last
// included. Two owned heroes could give "a,red,3,2,1,b,blue,0,1,0,": the first has 3 stars and 2
// items and is the selected one. With no hero unlocked the event still goes out, with an empty
// string.
void AnalytcsTracker::SendCollectionEvent()
{
    const Ref<HeroManager> manager = HeroManager::Instance();
    const Ref<HeroSO> selected = manager->GetSelectedHero();
    std::string collection;
    for (const Ref<HeroSO>& hero : manager->GetPlayableHeroes()) {
        if (!hero->IsUnlocked()) {
            continue;
        }
        // Items given automatically and items given through the shop are counted together.
        const std::size_t items = hero->GetAutoGivenItems().size() + hero->GetShopGivenItems().size();
        collection += fmt::format("{},{},{},{},{},", hero->HeroID(), hero->SkinName(), hero->GetStars(), items,
                                  hero == selected ? 1 : 0);
    }
    OstrelWrapper::TrackEvent(NameOfEvent(Event::skin_collection), collection);
}

void AnalytcsTracker::TrackSkinUnlocked(Ref<HeroSO> hero)
{
    OstrelWrapper::TrackEvent(NameOfEvent(Event::skin_unlocked), hero->HeroID());
}

void AnalytcsTracker::TrackBossRewardManager(Event ev, bool isClosed, const BossRewardManager& manager)
{
    // The ordered kind of JSON object keeps the rewards in the manager's order; the plain kind
    // would sort them by key.
    nlohmann::ordered_json choice = nlohmann::ordered_json::object();
    for (const UIRewardData& entry : manager.RewardsData()) {
        // The reward type's name is the key, so if two entries share a type the later value
        // replaces the earlier.
        choice[std::string(NameOf(entry.type))] = RewardValue(entry);
    }
    choice["is_special"] = isClosed ? 0 : 1;
    // The argument 2 is the indent, so the text sent is spread over several lines.
    OstrelWrapper::TrackEvent(NameOfEvent(ev), choice.dump(2));
}

void AnalytcsTracker::OnStart()
{
    // Lowered once the collection is sent; being static, it stays down when another level creates
    // a new tracker.
    if (appLaunched) {
        SendCollectionEvent();
        appLaunched = false;
    }
    // Stars are bought only in the menu, but the subscription is for the tracker's whole life.
    HeroManager::Instance()->EventHeroWasUpgraded.Add(this, &AnalytcsTracker::OnHeroUpgraded);
}

// Every Add here needs its matching Remove in OnDisable, with the same event and handler.
// Otherwise the tracker would go on hearing that event while disabled, and enabling it again would
// add the handler once more.
void AnalytcsTracker::OnEnable()
{
    heroChooseMenu->EventAppeared.Add(this, &AnalytcsTracker::OnHeroChooseMenuAppeared);
    heroInfoMenu->EventAppeared.Add(this, &AnalytcsTracker::OnHeroInfoMenuAppeared);
    heroInfoMenu->EventChanged.Add(this, &AnalytcsTracker::OnHeroChanged);
    heroMenu->EventClosed.Add(this, &AnalytcsTracker::OnHeroMenuClosed);
    // An unlocked skin is reported from the hero alone, so both managers can share one handler.
    // The claim events below do not say which manager raised them, so each manager has its own
    // pair of handlers that names it.
    for (const Ref<BossRewardManager>& manager : {bossRewardManager, bossRewardManagerB}) {
        manager->EventSkinUnlocked.Add(this, &AnalytcsTracker::OnSkinUnlocked);
    }
    bossRewardManager->EventSpecialRewardClaimed.Add(this, &AnalytcsTracker::OnSpecialRewardClaimed);
    bossRewardManager->EventRewardClaimed.Add(this, &AnalytcsTracker::OnRewardClaimed);
    bossRewardManagerB->EventSpecialRewardClaimed.Add(this, &AnalytcsTracker::OnSpecialRewardClaimedB);
    bossRewardManagerB->EventRewardClaimed.Add(this, &AnalytcsTracker::OnRewardClaimedB);
    tokenCurrencyNode->EventCurrencyChanged.Add(this, &AnalytcsTracker::OnTokensChanged);
}

void AnalytcsTracker::OnDisable()
{
    heroChooseMenu->EventAppeared.Remove(this, &AnalytcsTracker::OnHeroChooseMenuAppeared);
    heroInfoMenu->EventAppeared.Remove(this, &AnalytcsTracker::OnHeroInfoMenuAppeared);
    heroInfoMenu->EventChanged.Remove(this, &AnalytcsTracker::OnHeroChanged);
    heroMenu->EventClosed.Remove(this, &AnalytcsTracker::OnHeroMenuClosed);
    for (const Ref<BossRewardManager>& manager : {bossRewardManager, bossRewardManagerB}) {
        manager->EventSkinUnlocked.Remove(this, &AnalytcsTracker::OnSkinUnlocked);
    }
    bossRewardManager->EventSpecialRewardClaimed.Remove(this, &AnalytcsTracker::OnSpecialRewardClaimed);
    bossRewardManager->EventRewardClaimed.Remove(this, &AnalytcsTracker::OnRewardClaimed);
    bossRewardManagerB->EventSpecialRewardClaimed.Remove(this, &AnalytcsTracker::OnSpecialRewardClaimedB);
    bossRewardManagerB->EventRewardClaimed.Remove(this, &AnalytcsTracker::OnRewardClaimedB);
    tokenCurrencyNode->EventCurrencyChanged.Remove(this, &AnalytcsTracker::OnTokensChanged);
}

void AnalytcsTracker::OnHeroChooseMenuAppeared()
{
    SendEvent(Event::hero_choose_menu);
}

void AnalytcsTracker::OnHeroInfoMenuAppeared()
{
    SendEvent(Event::hero_info_menu);
}

// Reads the star count once, so that the detail and the number sent with it speak of the same
// star.
void AnalytcsTracker::OnHeroUpgraded(Ref<HeroSO> hero)
{
    const int stars = hero->GetStars();
    OstrelWrapper::TrackEvent(NameOfEvent(Event::skin_upgrade), hero->HeroID(), StarDetail(*hero, stars), stars);
}

void AnalytcsTracker::OnHeroChanged(Ref<HeroSO> oldHero, Ref<HeroSO> newHero)
{
    OstrelWrapper::TrackEvent(NameOfEvent(Event::skin_changed), oldHero->HeroID(), oldHero->GetStars(),
                              newHero->HeroID(), newHero->GetStars());
}

// Closing the menu without an upgrade sends nothing, which keeps the long collection string to the
// visits that changed it.
void AnalytcsTracker::OnHeroMenuClosed(bool upgraded)
{
    if (upgraded) {
        SendCollectionEvent();
    }
}

void AnalytcsTracker::OnSkinUnlocked(Ref<HeroSO> hero)
{
    TrackSkinUnlocked(hero);
}

void AnalytcsTracker::OnRewardClaimed(bool specialShown)
{
    TrackBossRewardManager(Event::boss_reward_choice, specialShown, *bossRewardManager);
}

void AnalytcsTracker::OnSpecialRewardClaimed()
{
    TrackBossRewardManager(Event::boss_reward_choice, false, *bossRewardManager);
}

void AnalytcsTracker::OnRewardClaimedB(bool specialShown)
{
    TrackBossRewardManager(Event::boss_reward_choice, specialShown, *bossRewardManagerB);
}

void AnalytcsTracker::OnSpecialRewardClaimedB()
{
    TrackBossRewardManager(Event::boss_reward_choice, false, *bossRewardManagerB);
}

// The sign of the count chooses the event and is then dropped: a count of -3 is sent as
// token_outcome with 3. The coins lose their sign too. A change of 0 tokens is not reported,
// whatever the coins say.
void AnalytcsTracker::OnTokensChanged(int count, int coins, const std::string& place, const std::string& currency)
{
    if (count == 0) {
        return;
    }
    const Event ev = count > 0 ? Event::token_income : Event::token_outcome;
    OstrelWrapper::TrackEvent(NameOfEvent(ev), place, std::abs(count), currency, std::abs(coins));
}

}  // namespace nightjar
