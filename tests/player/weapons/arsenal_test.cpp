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
using Losses = std::vector<float>;

/// One weapon of the catalogue, or one with an upgrade, against guards placed so that its own effect shows.
struct Drill {
    std::string_view weapon;
    std::string_view upgrade;  // empty for the weapon alone
    std::vector<Vec2> guards;  // east and north of the hero; he strikes at the first
    float seconds;             // from the strike to the count
    std::function<void(const Losses&)> check;
    std::string_view effect;
};

void Expect(const Losses& wounds, testing::Matcher<const Losses&> matcher)
{
    EXPECT_THAT(wounds, matcher);
}

// The room is open to the north of the hero, with a wall three metres to his west.
const Drill kDrills[] = {
    {"sabre",
     "",
     {{0, 1.2f}, {0.9f, 1.3f}, {0, -1.5f}},
     0.5f,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), 1, 0)); },
     "cuts the one beside him, not the one behind"},
    {"sabre",
     "whirlwind",
     {{0, 1.2f}, {0, -1.5f}},
     0.5f,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), 1)); },
     "cuts the one behind him too"},
    {"dual_pistols", "", {{0, 2.5f}}, 1, [](const Losses& w) { Expect(w, ElementsAre(2)); }, "a shot from each hand"},
    {"dual_pistols",
     "hair_triggers",
     {{0, 2.5f}},
     1.5f,
     [](const Losses& w) { Expect(w, ElementsAre(4)); },
     "four shots"},
    {"dual_pistols",
     "piercing_rounds",
     {{0, 2}, {0, 4}},
     1,
     [](const Losses& w) { Expect(w, ElementsAre(2, 2)); },
     "through the first to the one behind"},
    {"throwing_knife",
     "",
     {{0, 2.5f}, {1.5f, 3}},
     1,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), 0)); },
     "one knife in one guard"},
    {"throwing_knife",
     "knife_fan",
     {{0, 3}, {-1.2f, 3}, {1.2f, 3}},
     1,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), Gt(0), Gt(0))); },
     "three knives"},
    {"throwing_knife",
     "trick_throw",
     {{0, 2.5f}, {1.5f, 3}, {-1.5f, 3.5f}},
     1.5f,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), Gt(0), Gt(0))); },
     "the knife leaps on"},
    {"shotgun",
     "",
     {{0, 2}, {-1.4f, 2}, {1.4f, 2}},
     1,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(1), 0, 0)); },
     "several pellets in a narrow fan"},
    {"shotgun",
     "buckshot",
     {{0, 2}, {-1.4f, 2}, {1.4f, 2}},
     1,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), Gt(0), Gt(0))); },
     "a fan twice as wide"},
    {"burst_gun", "", {{0, 3}}, 1, [](const Losses& w) { Expect(w, ElementsAre(Ge(1))); }, "a burst"},
    {"burst_gun", "ricochet", {{0, 3}}, 1.5f, [](const Losses& w) { Expect(w, ElementsAre(Ge(3))); }, "five rounds"},
    {"burst_gun",
     "shock_rounds",
     {{0, 3}, {1.5f, 3.5f}, {-1.5f, 4}},
     1.5f,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), Gt(0), Gt(0))); },
     "the shock leaps from guard to guard"},
    {"rifle",
     "",
     {{0, 2}, {0, 4}},
     1.5f,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), Gt(0))); },
     "the round goes through"},
    {"rifle",
     "wall_scope",
     {{-4.5f, 0}},
     2,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0))); },
     "through the wall"},
    {"rifle",
     "blast_rounds",
     {{0, 3}, {1, 3.5f}},
     1.5f,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), Gt(0))); },
     "the blast takes the one beside"},
    {"twin_blades", "", {{0, 3}}, 1, [](const Losses& w) { Expect(w, ElementsAre(Gt(0))); }, "a blink and a cut"},
    {"twin_blades",
     "blink_chain",
     {{0, 3}},
     1,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0))); },
     "a blink and a cut"},
    {"beam_sword",
     "",
     {{0, 1.5f}, {0, 3.5f}},
     1,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), Gt(0))); },
     "the wave runs on to the one behind"},
    {"beam_sword",
     "force_pull",
     {{0, 2}, {2, 2}},
     1.5f,
     [](const Losses& w) { Expect(w, ElementsAre(Ge(9), Ge(9))); },
     "both are drawn in and struck down"},
    {"bow",
     "",
     {{0, 3}, {1, 3.3f}},
     2,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(1), Gt(0))); },
     "the arrow goes off in him"},
    {"bow",
     "panic_arrow",
     {{0, 3}},
     0.3f,
     [](const Losses& w) { Expect(w, ElementsAre(0)); },
     "the arrow harms nobody at first"},
    {"boomerang",
     "",
     {{0, 2}, {0, 4}},
     1.5f,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), Gt(0))); },
     "it cuts through"},
    {"boomerang",
     "carom",
     {{0, 2}, {0, 4}},
     1.5f,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), Gt(0))); },
     "it cuts through"},
    {"flask", "", {{0, 3}}, 1.5f, [](const Losses& w) { Expect(w, ElementsAre(Gt(0))); }, "it lands on him"},
    {"flask",
     "shatter",
     {{0, 3}, {0, 5.5f}},
     1.5f,
     [](const Losses& w) { Expect(w, ElementsAre(Gt(0), Gt(0))); },
     "shards fly on from where it broke"},
};

class ArsenalTest : public WeaponTest {
protected:
    ArsenalTest() { Preferences::SetInt("firstEnemyDied", 1); }  // no lesson stops the clock

    /// As if it had been bought.
    static void Take(std::string_view path)
    {
        PlayerInventory::Instance()->TakeItem(Content::Load<PlayerItem>(path), true);
    }
};

TEST_F(ArsenalTest, EveryWeaponAndUpgradeOfTheCatalogueIsDrilled)
{
    const Ref<ItemsCollection> catalogue = Content::Load<ItemsCollection>("items/catalogue");
    std::set<std::string> drilled;
    for (const Drill& drill : kDrills) {
        drilled.insert(Content::Load<PlayerItem>(fmt::format("items/weapons/{}", drill.weapon))->ID());
        if (!drill.upgrade.empty()) {
            drilled.insert(Content::Load<PlayerItem>(fmt::format("items/weapons/upgrades/{}", drill.upgrade))->ID());
        }
    }
    for (const Ref<PlayerItem>& item : catalogue->GetAllItems()) {
        if (item.As<PlayerWeapon>() || item.As<PlayerWeaponUpgrade>()) {
            EXPECT_TRUE(drilled.contains(item->ID())) << item->ID();
        }
    }
}

TEST_F(ArsenalTest, EachShowsItsOwnEffectInAFight)
{
    for (const Drill& drill : kDrills) {
        const std::string name = fmt::format("{} {}: {}", drill.weapon, drill.upgrade, drill.effect);
        PlayerInventory::ClearPrefs();  // nothing of the last drill is carried into this one
        Enter(drill.guards);
        Take(fmt::format("items/weapons/{}", drill.weapon));
        RunFrames(2);  // the weapon that was in hand goes at the frame's end
        if (!drill.upgrade.empty()) {
            Take(fmt::format("items/weapons/upgrades/{}", drill.upgrade));
        }
        RunFor(1);  // the weapon's own modifications come a moment after it
        const Ref<PlayerWeapon> inHand = PlayerInventory::Instance()->CurrentWeaponInstance();
        ASSERT_TRUE(inHand) << name;
        EXPECT_EQ(inHand->ID(), Content::Load<PlayerItem>(fmt::format("items/weapons/{}", drill.weapon))->ID());
        inHand->MyWeaponGameplay()->StartAttack(Guard(0));
        RunFor(drill.seconds);
        SCOPED_TRACE(name);
        drill.check(Wounds());
    }
}

}  // namespace
}  // namespace nightjar
