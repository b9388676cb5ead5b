/*
 * Checks the game's own hero content against the rules that play relies on. The first test goes
 * through the roster and three pools and asks whether the heroes in the pools can be given at all.
 * The second puts each hero into a level at three star counts and compares what he wears, holds
 * and has with what his content promises. The preferences carry this state into the game, so they
 * are written before the level is entered.
 */
#include "engine/render/skinned_renderer.h"
#include "levels/flow/level_start_functions.h"
#include "meta/heroes/hero_collections.h"
#include "meta/heroes/hero_manager.h"
#include "meta/heroes/hero_presentation_so.h"
#include "meta/items/player_weapon.h"
#include "meta/rewards/hero_reward_presentation.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "support/run_test.h"
#include "units/skins/mesh_mat_skin_change.h"
#include "units/skins/player_skin_host.h"

#include <set>

namespace nightjar {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// The heroes as the game has them.
class RosterTest : public RunTest {
protected:
    static const List<Ref<HeroSO>>& Roster() { return Content::Load<HeroContainer>("heroes/roster")->Heroes(); }

    static Ref<HeroCyclicCollection> Pool(std::string_view name)
    {
        return Content::Load<HeroCyclicCollection>("heroes/pools/" + std::string(name));
    }

    // Joins the ids into one text, so that a comparison covers order and number as well, and a
    // failure prints names.
    static std::string Ids(const List<Ref<PlayerItem>>& items)
    {
        std::string ids;
        for (const Ref<PlayerItem>& item : items) {
            ids += item->ID() + " ";
        }
        return ids;
    }
};

TEST_F(RosterTest, TheRosterHasEveryKindOfHeroAndThePoolsOnlyThoseWhoCanBeGiven)
{
    std::set<HeroSO::RarityType> rarities;
    std::set<int> ownWeaponCounts;
    int onboarding = 0;
    int forTokens = 0;
    int comingSoon = 0;
    for (const Ref<HeroSO>& hero : Roster()) {
        // Full stars alone must not unlock a hero: those in the pools are still expected to be
        // locked further down.
        Preferences::SetInt(hero->HeroID() + "_stars", HeroSO::starsToMaster);
        rarities.insert(hero->Rarity());
        ownWeaponCounts.insert(hero->GetShopGivenItems().Count());
        onboarding += hero->IsOnboardingHero() ? 1 : 0;
        forTokens += hero->UnlockCost() > 0 && !hero->IsUnlocked() ? 1 : 0;
        comingSoon += hero->IsComingSoon() ? 1 : 0;
    }
    EXPECT_GE(Roster().Count(), 10);
    EXPECT_EQ(rarities.size(), 3u);
    EXPECT_THAT(ownWeaponCounts, IsSupersetOf({0, 1, 2}));
    EXPECT_EQ(onboarding, 1);
    EXPECT_GE(forTokens, 1);
    EXPECT_GE(comingSoon, 1);

    EnterLevel();
    const HeroRewardPresentation& presentations = *Scenes::Find<HeroRewardPresentation>();
    std::set<std::string> seeds;
    for (const char* name : {"Onboarding", "Reward", "Show"}) {
        SCOPED_TRACE(name);
        // Two pools with the same seed name would fail here, because the set refuses the second
        // insertion.
        EXPECT_TRUE(seeds.insert(Pool(name)->SeedName()).second);
        for (const Ref<HeroSO>& hero : Pool(name)->Heroes()) {
            SCOPED_TRACE(hero->HeroID());
            EXPECT_THAT(Roster(), Contains(hero));
            EXPECT_FALSE(hero->IsComingSoon());
            EXPECT_FALSE(hero->IsUnlocked());
            EXPECT_TRUE(presentations.GetCurrentHeroPresentationSO(hero)->Weapon());
        }
    }
    // The roster has a single onboarding hero and the pools lie within the roster, so this pool
    // has room for nobody else.
    for (const Ref<HeroSO>& hero : Pool("Onboarding")->Heroes()) {
        EXPECT_TRUE(hero->IsOnboardingHero());
    }
}

TEST_F(RosterTest, EachHeroWearsCarriesAndIsAsStrongAsHisStarsSay)
{
    for (const Ref<HeroSO>& hero : Roster()) {
        for (const int stars : {0, 4, HeroSO::starsToMaster}) {
            SCOPED_TRACE(hero->HeroID() + " at " + std::to_string(stars));
            Preferences::SetText("G_SelectedOutfit", hero->HeroID());
            Preferences::SetInt(hero->HeroID() + "_stars", stars);
            PlayerInventory::ClearPrefs();  // what the last hero carried, and his health
            EnterLevel();
            LevelStartFunctions::Instance()->EventContractGameplayStarted.Raise();
            StartPlay();

            // The master skin comes with full stars and not before: at 4 stars he still wears the
            // plain one.
            const HeroSkin& skin = stars == HeroSO::starsToMaster ? hero->MasterSkin() : hero->PlainSkin();
            const auto* change = dynamic_cast<const MeshMatSkinChange*>(&skin.Skin());
            ASSERT_TRUE(change);
            EXPECT_EQ(GameConnector::GetPlayerSkinHost()->BodyRenderer()->GetMesh(), change->BodyMesh());

            const PlayerStatsHandler& stats = *GameConnector::PlayerStats();
            // Content states health at ten times the level's scale, so 60 there would be 6 here.
            EXPECT_FLOAT_EQ(stats.HealthMax(), hero->GetHealthUnscaled() / 10);
            EXPECT_FLOAT_EQ(stats.Health(), stats.HealthMax());

            EXPECT_EQ(Inventory().CurrentWeapon(), skin.DefaultWeapon());
            EXPECT_TRUE(Inventory().CurrentWeaponInstance());

            // Everything that his stars have given him, and nothing else, in star order; every perk at work.
            List<Ref<PlayerItem>> given;
            for (const HeroAbility& ability : hero->GetUnlockedAbilitiesUpToStar(stars)) {
                // Abilities that are not given automatically are left out, as he must not hold
                // them at the start.
                if (ability.AutoGiven()) {
                    given.push_back(ability.Item());
                }
            }
            EXPECT_EQ(Ids(Inventory().GetTakenPerks()), Ids(given));
            for (const Ref<PlayerItem>& perk : given) {
                EXPECT_TRUE(perk.As<PlayerPersistentItem>()->GetInstance()) << perk->ID();
            }

            // Every star up to the last has a price in tokens, and the last none.
            EXPECT_GT(hero->GetUpgradeCost(stars == HeroSO::starsToMaster ? 9 : stars), 0);
            // Full stars have no next step to pay for, which is why the check above asks for the
            // price at 9 in their place.
            EXPECT_EQ(hero->GetUpgradeCost(HeroSO::starsToMaster), 0);
        }
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace nightjar
