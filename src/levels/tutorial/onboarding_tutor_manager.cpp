/*
 * Chooses, when the component starts, whether the heroes window should open unasked and what to
 * play in it. The handler added in OnWake writes the id of an unlocked hero to preferences, and
 * Decide, run from OnStart, finds that hero again through GetLastSkin. The win therefore waits in
 * preferences, not in this object, until the callback of a show clears it.
 */
#include "levels/tutorial/onboarding_tutor_manager.h"

#include "engine/content/type.h"
#include "engine/prefs/preferences.h"
#include "levels/progression/level_manager.h"
#include "meta/heroes/hero_collections.h"
#include "meta/heroes/hero_manager.h"
#include "meta/rewards/boss_reward_connector.h"
#include "meta/rewards/boss_reward_manager.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "ui/screens/menu/heroes_button.h"

namespace nightjar {

NIGHTJAR_CLASS(OnboardingTutorManager);
NIGHTJAR_CLASS(HeroOnboardingManager);

void OnboardingTutorManager::Describe(Type<OnboardingTutorManager>& type)
{
    type.Field("levelManager", &OnboardingTutorManager::levelManager).Required();
    type.Field("rewardConnector", &OnboardingTutorManager::rewardConnector).Required();
    type.Field("heroContainer", &OnboardingTutorManager::heroContainer).Required();
    type.Field("heroesButton", &OnboardingTutorManager::heroesButton).Required();
    type.Field("defaultHero", &OnboardingTutorManager::defaultHero).Required();
    type.Field("heroMenu", &OnboardingTutorManager::heroMenu).Required();
}

void OnboardingTutorManager::OnWake()
{
    // One id is kept, so a second unlock before the first was shown replaces it, and the show is
    // for the later hero.
    rewardConnector->GetManager()->EventSkinUnlocked.Add(
        this, [](Ref<HeroSO> hero) { Preferences::SetText(PREF_LAST_UNLOCKED_SKIN_ID, hero->HeroID()); });
}

void OnboardingTutorManager::OnStart()
{
    if (initted) {
        return;
    }
    initted = true;
    Decide();
}

Ref<HeroSO> OnboardingTutorManager::GetLastSkin() const
{
    const std::string id = Preferences::GetText(PREF_LAST_UNLOCKED_SKIN_ID);
    if (id.empty()) {
        return {};
    }
    for (const Ref<HeroSO>& hero : heroContainer->Heroes()) {
        if (hero->HeroID() == id) {
            return hero;
        }
    }
    // An id that matches no hero in the container counts as no win, and the key stays stored.
    return {};
}

void OnboardingTutorManager::ClearLastSkin()
{
    Preferences::Delete(PREF_LAST_UNLOCKED_SKIN_ID);
}

void OnboardingTutorManager::Decide()
{
    // Leaving here clears nothing: a stored win is still due at the next start that passes this
    // test.
    if (levelManager->IsTutorial() || levelManager->CurrentLevelNumber() != 0) {
        return;
    }
    const Ref<HeroSO> hero = GetLastSkin();
    // The star show waits until its hero is won: a locked hero has no star to buy, and the page would hold the player.
    if (Preferences::GetInt(PREF_ANIMATION_FIRST_TIME, 1) == 1 && levelManager->CurrentPackNumber() > 1 &&
        defaultHero->IsUnlocked()) {
        heroesButton->OpenHeroesWindow();
        heroMenu->UpgradeOnboardingAnimationRoutine(defaultHero, [] {
            ClearLastSkin();
            Preferences::SetInt(PREF_ANIMATION_FIRST_TIME, 0);
        });
    } else if (hero) {
        heroesButton->OpenHeroesWindow();
        heroMenu->UnlockAnimationRoutine(hero, [] { ClearLastSkin(); });
    } else if (HeroManager::Instance()->HasHeroNotifications()) {
        heroesButton->OpenHeroesWindow();
    }
}

void HeroOnboardingManager::HeroRewards::Describe(Type<HeroRewards>& type)
{
    type.Field("rewardMode", &HeroRewards::rewardMode);
    type.Field("heroContainer", &HeroRewards::heroContainer);
    type.Field("isFreeHero", &HeroRewards::isFreeHero);
}

void HeroOnboardingManager::Describe(Type<HeroOnboardingManager>& type)
{
    type.Field("heroesWithTarget", &HeroOnboardingManager::heroesWithTarget);
}

}  // namespace nightjar
