#include "engine/prefs/preferences.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_inventory.h"
#include "meta/items/player_weapon_upgrade.h"
#include "player/weapons/weapon_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::Lt;

/// What a drill leaves behind.
struct Fight {
    std::vector<float> wounds;  // of each guard
    int strikes = 0;            // that the hero began
    bool ready = false;         // the weapon is ready to strike again
    float readyAfter = 0;       // seconds from the strike until it was first ready again
    float nearest = 0;          // metres from the hero to the first guard
    bool firstGuardThinks = false;
};

/// One weapon of the catalogue, or one with an upgrade, against guards placed so that its own effect shows.
struct Drill {
    std::string_view weapon;
    std::string_view upgrade;  // empty for the weapon alone
    std::vector<Vec2> guards;  // east and north of the hero; he strikes at the first
    float seconds;             // from the strike to the count
    bool again;                // he strikes again whenever the weapon is ready
    std::function<void(const Fight&)> check;
};

using W = std::vector<float>;

void Wounded(const Fight& fight, const testing::Matcher<const W&>& matcher)
{
    EXPECT_THAT(fight.wounds, matcher);
}

// The room is open to the north of the hero, with a wall three metres to his west.
const Drill kDrills[] = {
    // Cuts the one beside him, not the one behind; the whirlwind cuts that one too.
    {"sabre",
     "",
     {{0, 1.2f}, {0.9f, 1.3f}, {0, -1.5f}},
     0.5f,
     false,
     [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), 1, 0)); }},
    {"sabre",
     "whirlwind",
     {{0, 1.2f}, {0, -1.5f}},
     0.5f,
     false,
     [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), 1)); }},
    // A shot from each hand; four with the hair triggers; and shots that go on to the one behind.
    {"dual_pistols", "", {{0, 2.5f}}, 1, false, [](const Fight& f) { Wounded(f, ElementsAre(2)); }},
    {"dual_pistols", "hair_triggers", {{0, 2.5f}}, 1.5f, false, [](const Fight& f) { Wounded(f, ElementsAre(4)); }},
    {"dual_pistols",
     "piercing_rounds",
     {{0, 2}, {0, 4}},
     1,
     false,
     [](const Fight& f) { Wounded(f, ElementsAre(2, 2)); }},
    // One knife in one guard; a fan of three; one that leaps on.
    {"throwing_knife", "", {{0, 2.5f}, {1.5f, 3}}, 1, false, [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), 0)); }},
    {"throwing_knife",
     "knife_fan",
     {{0, 3}, {-1.2f, 3}, {1.2f, 3}},
     1,
     false,
     [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), Gt(0), Gt(0))); }},
    {"throwing_knife",
     "trick_throw",
     {{0, 2.5f}, {1.5f, 3}, {-1.5f, 3.5f}},
     1.5f,
     false,
     [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), Gt(0), Gt(0))); }},
    // Pellets in a narrow fan, and in one twice as wide.
    {"shotgun",
     "",
     {{0, 2}, {-1.4f, 2}, {1.4f, 2}},
     1,
     false,
     [](const Fight& f) { Wounded(f, ElementsAre(Gt(1), 0, 0)); }},
    {"shotgun",
     "buckshot",
     {{0, 2}, {-1.4f, 2}, {1.4f, 2}},
     1,
     false,
     [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), Gt(0), Gt(0))); }},
    // A burst of three; five that bounce; a shock that leaps from guard to guard.
    {"burst_gun", "", {{0, 3}}, 1.5f, false, [](const Fight& f) { Wounded(f, ElementsAre(Ge(1))); }},
    {"burst_gun", "ricochet", {{0, 3}}, 1.5f, false, [](const Fight& f) { Wounded(f, ElementsAre(Ge(3))); }},
    {"burst_gun",
     "shock_rounds",
     {{0, 3}, {1.5f, 3.5f}, {-1.5f, 4}},
     1.5f,
     false,
     [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), Gt(0), Gt(0))); }},
    // A round that goes through; through the wall to the west; and a blast that takes the one beside.
    {"rifle", "", {{0, 2}, {0, 4}}, 1.5f, false, [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), Gt(0))); }},
    {"rifle", "wall_scope", {{-4.5f, 0}}, 2, false, [](const Fight& f) { Wounded(f, ElementsAre(Gt(0))); }},
    {"rifle",
     "blast_rounds",
     {{0, 3}, {1, 3.5f}},
     1.5f,
     false,
     [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), Gt(0))); }},
    // He blinks to his target and cuts: three times, and then a long breath; five times with the chain.
    {"twin_blades",
     "",
     {{0, 3}},
     4,
     true,
     [](const Fight& f) {
         Wounded(f, ElementsAre(Le(4)));
         EXPECT_LT(f.nearest, 1.5f);
     }},
    {"twin_blades", "blink_chain", {{0, 3}}, 4, true, [](const Fight& f) { Wounded(f, ElementsAre(Ge(5))); }},
    // The wave runs on to the one behind; the force pull draws both in and strikes them down.
    {"beam_sword", "", {{0, 1.5f}, {0, 3.5f}}, 1, false, [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), Gt(0))); }},
    {"beam_sword",
     "force_pull",
     {{0, 2}, {2, 2}},
     1.5f,
     false,
     [](const Fight& f) {
         Wounded(f, ElementsAre(Ge(9), Ge(9)));
         EXPECT_LT(f.nearest, 1.5f);
     }},
    // The arrow goes off in him later; the panic arrow harms nobody at first, and sends him off in fear.
    {"bow", "", {{0, 3}, {1, 3.3f}}, 2, false, [](const Fight& f) { Wounded(f, ElementsAre(Gt(1), Gt(0))); }},
    {"bow",
     "panic_arrow",
     {{0, 3}},
     1,
     false,
     [](const Fight& f) {
         Wounded(f, ElementsAre(0));
         EXPECT_FALSE(f.firstGuardThinks);
     }},
    // It cuts through him on the way out and on the way back, and is caught. With the carom it comes off the far wall
    // at one of the guards by the side walls, and is out longer.
    {"boomerang",
     "",
     {{0, 2}, {-3, 5}, {3, 5}},
     2.2f,
     false,
     [](const Fight& f) {
         Wounded(f, ElementsAre(2, 0, 0));
         EXPECT_TRUE(f.ready);
     }},
    {"boomerang",
     "carom",
     {{0, 2}, {-3, 5}, {3, 5}},
     2.2f,
     false,
     [](const Fight& f) {
         EXPECT_GT(f.wounds[1] + f.wounds[2], 0);
         EXPECT_FALSE(f.ready);
     }},
    // It lands on him; shards fly on from where it broke.
    {"flask", "", {{0, 3}, {0, 5.5f}}, 1.5f, false, [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), 0)); }},
    {"flask",
     "shatter",
     {{0, 3}, {0, 5.5f}},
     1.5f,
     false,
     [](const Fight& f) { Wounded(f, ElementsAre(Gt(0), Gt(0))); }},
};

class ArsenalTest : public WeaponTest {
protected:
    ArsenalTest() { Preferences::SetInt("firstEnemyDied", 1); }  // no lesson stops the clock

    /// As if it had been bought.
    static void Take(std::string_view path)
    {
        PlayerInventory::Instance()->TakeItem(Content::Load<PlayerItem>(path), true);
    }

    Fight Run(const Drill& drill)
    {
        PlayerInventory::ClearPrefs();  // nothing of the last drill is carried into this one
        Enter(drill.guards);
        Take(fmt::format("items/weapons/{}", drill.weapon));
        RunFrames(2);  // the weapon that was in hand goes at the frame's end
        if (!drill.upgrade.empty()) {
            Take(fmt::format("items/weapons/upgrades/{}", drill.upgrade));
        }
        RunFor(1);  // the weapon's own modifications come a moment after it
        const Ref<PlayerWeapon> inHand = PlayerInventory::Instance()->CurrentWeaponInstance();
        EXPECT_EQ(inHand->ID(), Content::Load<PlayerItem>(fmt::format("items/weapons/{}", drill.weapon))->ID());

        Fight fight;
        const Ref<WeaponGameplayController> weapon = inHand->MyWeaponGameplay();
        bool striking = true;
        weapon->EventAttackStarted.Add(this, [&](auto) { striking = false; });  // as the hero's driver does
        weapon->StartAttack(Guard(0));
        ++fight.strikes;
        const float start = Time::Now();
        bool reloaded = false;
        for (const float end = start + drill.seconds; Time::Now() < end;) {
            RunFrames();
            reloaded = reloaded || !weapon->IsMagnetic();
            if (reloaded && fight.readyAfter == 0 && weapon->IsMagnetic()) {
                fight.readyAfter = Time::Now() - start;
            }
            if (drill.again && !striking && weapon->IsMagnetic()) {
                striking = true;
                weapon->StartAttack(Guard(0));
                ++fight.strikes;
            }
        }
        fight.wounds = Wounds();
        fight.ready = weapon->IsMagnetic();
        fight.nearest =
            Distance(GameConnector::Player()->GetTransform().Position(), Guard(0)->GetTransform().Position());
        fight.firstGuardThinks = Guard(0)->IsEnabled();
        return fight;
    }
};

TEST_F(ArsenalTest, EveryWeaponAndUpgradeOfTheCatalogueIsDrilled)
{
    std::set<std::string> drilled;
    for (const Drill& drill : kDrills) {
        drilled.insert(Content::Load<PlayerItem>(fmt::format("items/weapons/{}", drill.weapon))->ID());
        if (!drill.upgrade.empty()) {
            drilled.insert(Content::Load<PlayerItem>(fmt::format("items/weapons/upgrades/{}", drill.upgrade))->ID());
        }
    }
    for (const Ref<PlayerItem>& item : Content::Load<ItemsCollection>("items/catalogue")->GetAllItems()) {
        if (item.As<PlayerWeapon>() || item.As<PlayerWeaponUpgrade>()) {
            EXPECT_TRUE(drilled.contains(item->ID())) << item->ID();
        }
    }
}

TEST_F(ArsenalTest, EachShowsItsOwnEffectInAFight)
{
    for (const Drill& drill : kDrills) {
        const Fight fight = Run(drill);
        SCOPED_TRACE(fmt::format("{} {}: {} strikes, ready again after {} s", drill.weapon, drill.upgrade,
                                 fight.strikes, fight.readyAfter));
        drill.check(fight);
    }
}

}  // namespace
}  // namespace nightjar
