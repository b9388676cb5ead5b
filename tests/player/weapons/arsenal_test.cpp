#include "engine/prefs/preferences.h"
#include "engine/render/mesh.h"
#include "levels/set_pieces/door_script.h"
#include "meta/economy/money_adder.h"
#include "meta/items/consumable_items.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_inventory.h"
#include "meta/items/player_weapon_upgrade.h"
#include "player/character/player_target_unit.h"
#include "player/hero_test.h"
#include "player/input/game_input_provider.h"
#include "player/perks/disguise_perk.h"
#include "player/perks/stealth_perk.h"
#include "player/weapons/weapon_test.h"
#include "units/body/damageable.h"
#include "units/devices/turrel_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/modules/wandering_mod_fsm.h"
#include "units/skins/enemy_skin_host.h"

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
    // A shot from each hand; four with the hair triggers; three with the silencers; and shots that go on to the one
    // behind.
    {"dual_pistols", "", {{0, 2.5f}}, 1, false, [](const Fight& f) { Wounded(f, ElementsAre(2)); }},
    {"dual_pistols", "hair_triggers", {{0, 2.5f}}, 1.5f, false, [](const Fight& f) { Wounded(f, ElementsAre(4)); }},
    {"dual_pistols", "silencers", {{0, 2.5f}}, 1.5f, false, [](const Fight& f) { Wounded(f, ElementsAre(3)); }},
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
    // Finch's own darts: the shock stands in for the dart's own damage.
    {"heroes/finch/shock_darts", "", {{0, 2.5f}}, 1, false, [](const Fight& f) { Wounded(f, ElementsAre(1)); }},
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

// Heroes' own weapons, which fight as those that they copy do.
const std::pair<std::string_view, std::string_view> kOwnWeapons[] = {
    {"heroes/rook/sabre", "sabre"},
    {"heroes/crane/sabre", "sabre"},
    {"heroes/heron/twin_blades", "twin_blades"},
    {"heroes/raven/twin_blades", "twin_blades"},
    {"heroes/kestrel/bow", "bow"},
    {"heroes/kestrel/burst_gun", "burst_gun"},
    {"heroes/magpie/boomerang", "boomerang"},
    {"heroes/crane/boomerang", "boomerang"},
    {"heroes/owl/flask", "flask"},
    {"heroes/raven/beam_sword", "beam_sword"},
};

/// The drills, and for each hero's own weapon the drill of the weapon alone that it copies.
std::vector<Drill> Drills()
{
    std::vector<Drill> drills(std::begin(kDrills), std::end(kDrills));
    for (const auto& [own, original] : kOwnWeapons) {
        Drill copy =
            *std::ranges::find_if(kDrills, [&](const Drill& d) { return d.weapon == original && d.upgrade.empty(); });
        copy.weapon = own;
        drills.push_back(copy);
    }
    return drills;
}

/// A hero's own weapon is named by its whole identifier, the catalogue's by its file.
std::string WeaponId(const Drill& drill)
{
    return drill.weapon.find('/') != std::string_view::npos ? std::string(drill.weapon)
                                                            : fmt::format("items/weapons/{}", drill.weapon);
}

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
        Take(WeaponId(drill));
        RunFrames(2);  // the weapon that was in hand goes at the frame's end
        if (!drill.upgrade.empty()) {
            Take(fmt::format("items/weapons/upgrades/{}", drill.upgrade));
        }
        RunFor(1);  // the weapon's own modifications come a moment after it
        const Ref<PlayerWeapon> inHand = PlayerInventory::Instance()->CurrentWeaponInstance();
        EXPECT_EQ(inHand->ID(), Content::Load<PlayerItem>(WeaponId(drill))->ID());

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

TEST_F(ArsenalTest, EachShowsItsOwnEffectInAFight)
{
    for (const Drill& drill : Drills()) {
        const Fight fight = Run(drill);
        SCOPED_TRACE(fmt::format("{} {}: {} strikes, ready again after {} s", drill.weapon, drill.upgrade,
                                 fight.strikes, fight.readyAfter));
        drill.check(fight);
    }
}

/// The hero in a real level, in play, who takes one of the other items of the catalogue as the shop gives it, and then
/// lives a moment in which it shows.
class KitTest : public HeroTest {
public:
    struct Trial {
        std::string_view item;
        std::string_view level;
        std::function<void(KitTest&)> moment;
    };

    static std::vector<Trial> Trials();
    static std::vector<Trial> ListedTrials();

protected:
    KitTest()
    {
        Preferences::SetInt("firstEnemyDied", 1);  // no lesson stops the clock
        Log::EventWritten().Add(this, [this](const LogEntry& entry) {
            if (entry.severity == Severity::Error) {
                errors.push_back(entry.text);
            }
        });
    }

    /// As if it had been bought.
    void TakeIt()
    {
        PlayerInventory::Instance()->TakeItem(Content::Load<PlayerItem>(trial->item), true);
        RunFrames(2);
    }

    /// Metres that he runs in half a second from a standstill, up the open middle of the yard.
    float Stride()
    {
        Hero().GetTransform().SetPose({8, 0, -6}, Quat());
        RunFrames(2);
        const Vec3 from = HeroPosition();
        Finger(PointerAction::Down, kThumb);
        Finger(PointerAction::Move, kThumb + Vec2{0, 100});
        RunFor(0.5f);
        const float metres = Length(WithY(HeroPosition() - from, 0));
        Finger(PointerAction::Up, kThumb);
        RunFor(0.5f);  // the stick eases back to rest
        return metres;
    }

    static Ref<EnemyFSM> Guard(std::string_view name) { return Find<EnemyFSM>(std::string(name)); }
    static void KnockDown(const Ref<EnemyFSM>& guard) { guard->GetHit(HitType::Instant, nullptr, 100, kUp * 0.1f); }
    /// Close behind him, where the hero strikes by himself.
    void StandBehind(const Ref<EnemyFSM>& guard, float metres = 1)
    {
        Hero().GetTransform().SetPosition(guard->GetTransform().Position() + kBack * metres);
        RunFrames();
    }
    static int Coins() { return Preferences::GetInt("kCoins"); }

    const Trial* trial = nullptr;
    std::vector<std::string> errors;
};

// Heroes' own perks that do just what the shop's do.
const std::pair<std::string_view, std::string_view> kOwnPerks[] = {
    {"heroes/finch/regen", "items/perks/health_regen"},  {"heroes/jay/regen", "items/perks/health_regen"},
    {"heroes/heron/regen", "items/perks/health_regen"},  {"heroes/kestrel/regen", "items/perks/health_regen"},
    {"heroes/owl/regen", "items/perks/health_regen"},    {"heroes/heron/silence", "items/perks/silence"},
    {"heroes/magpie/silence", "items/perks/silence"},    {"heroes/raven/silence", "items/perks/silence"},
    {"heroes/magpie/hack", "items/perks/hack"},          {"heroes/owl/hack", "items/perks/hack"},
    {"heroes/heron/hide", "items/perks/hide_bodies"},    {"heroes/magpie/hide", "items/perks/hide_bodies"},
    {"heroes/raven/hide", "items/perks/hide_bodies"},    {"heroes/jay/jammer", "items/perks/jammer"},
    {"heroes/owl/jammer", "items/perks/jammer"},         {"heroes/rook/vampirism", "items/perks/vampirism"},
    {"heroes/heron/vampirism", "items/perks/vampirism"}, {"heroes/crane/vampirism", "items/perks/vampirism"},
    {"heroes/raven/vampirism", "items/perks/vampirism"}, {"heroes/crane/extra_life", "items/perks/extra_life"},
    {"heroes/finch/jammer", "items/perks/jammer"},       {"heroes/finch/extra_life", "items/perks/extra_life"},
    {"heroes/finch/stealth", "items/perks/stealth"},
};

std::vector<KitTest::Trial> KitTest::Trials()
{
    std::vector<Trial> trials = ListedTrials();
    for (const auto& [own, original] : kOwnPerks) {
        const auto found = std::ranges::find(trials, original, &Trial::item);
        trials.push_back({own, found->level, found->moment});
    }
    return trials;
}

/// Every trial written out.
std::vector<KitTest::Trial> KitTest::ListedTrials()
{
    const auto faster = [](float factor) {
        return [factor](KitTest& t) {
            const float before = t.Stride();
            t.TakeIt();
            EXPECT_NEAR(t.Stride() / before, factor, 0.04f);
        };
    };
    // A coin picked up in the level.
    const auto richer = [](int ofHundred) {
        return [ofHundred](KitTest& t) {
            t.TakeIt();
            const int before = Coins();
            MoneyAdder::Instance()->AddGoldMultiplied(100, MoneyAdder::kInLevelPlace);
            EXPECT_NEAR(Coins() - before, ofHundred, 1);  // a fraction of a coin is paid by chance
        };
    };
    // He is wounded first; it heals him by its gain, as far as full health.
    const auto heals = [](float gain) {
        return [gain](KitTest& t) {
            Stats().GetHitIndirect(Stats().Health() - 0.5f);
            const float health = Stats().Health();
            ASSERT_LT(health, Stats().HealthMax());
            t.TakeIt();
            EXPECT_FLOAT_EQ(Stats().Health(), std::min(health + gain, Stats().HealthMax()));
        };
    };
    // Then a shot takes armour, not health.
    const auto armours = [](float gain) {
        return [gain](KitTest& t) {
            const float armor = Stats().Armor();
            t.TakeIt();
            t.RunFor(0.2f);
            EXPECT_FLOAT_EQ(Stats().Armor(), armor + gain);
            const float health = Stats().Health();
            Hit(1);
            EXPECT_FLOAT_EQ(Stats().Health(), health);
            EXPECT_FLOAT_EQ(Stats().Armor(), armor + gain - 1);
        };
    };
    return {
        {"items/perks/speed_up", "levels/hero_yard", faster(1.25f)},
        {"heroes/wren/speed", "levels/hero_yard", faster(1.1f)},
        {"items/perks/additional_money", "levels/hero_yard", richer(130)},
        {"heroes/wren/money", "levels/hero_yard", richer(120)},
        {"items/perks/extra_health", "levels/hero_yard", heals(1)},
        {"heroes/wren/health", "levels/hero_yard", heals(0.5f)},
        {"items/supplies/bandage", "levels/hero_yard", heals(2)},
        {"items/supplies/medkit", "levels/hero_yard", heals(5)},
        {"items/perks/extra_armor", "levels/hero_yard", armours(1)},
        {"heroes/wren/armor", "levels/hero_yard", armours(1)},
        {"items/perks/full_armor", "levels/hero_yard", armours(3)},
        // The other heroes' own, where their values differ.
        {"heroes/finch/speed", "levels/hero_yard", faster(1.1f)},
        {"heroes/jay/speed", "levels/hero_yard", faster(1.15f)},
        {"heroes/heron/speed", "levels/hero_yard", faster(1.15f)},
        {"heroes/kestrel/speed", "levels/hero_yard", faster(1.15f)},
        {"heroes/finch/money", "levels/hero_yard", richer(115)},
        {"heroes/jay/money", "levels/hero_yard", richer(110)},
        {"heroes/kestrel/money", "levels/hero_yard", richer(120)},
        {"heroes/magpie/money", "levels/hero_yard", richer(125)},
        {"heroes/finch/health", "levels/hero_yard", heals(0.5f)},
        {"heroes/jay/health", "levels/hero_yard", heals(0.5f)},
        {"heroes/rook/health", "levels/hero_yard", heals(1)},
        {"heroes/crane/health", "levels/hero_yard", heals(1)},
        {"heroes/finch/armor", "levels/hero_yard", armours(1)},
        {"heroes/jay/armor", "levels/hero_yard", armours(1)},
        {"heroes/rook/armor", "levels/hero_yard", armours(1)},
        {"heroes/owl/armor", "levels/hero_yard", armours(2)},
        {"heroes/rook/full_armor", "levels/hero_yard", armours(2)},
        {"heroes/crane/full_armor", "levels/hero_yard", armours(3)},
        {"items/supplies/armor_plate", "levels/hero_yard", armours(1)},
        {"items/supplies/coin_bag", "levels/hero_yard",
         [](KitTest& t) {
             const Ref<PlayerMoneyItem> bag = Content::Load<PlayerMoneyItem>(t.trial->item);
             bag->Appear();  // as its card is turned over
             const int before = Coins();
             t.TakeIt();
             EXPECT_GT(bag->Money(), 0);
             EXPECT_EQ(Coins() - before, bag->Money());
         }},
        // He has the key from the start, and the locked door opens to him.
        {"items/perks/hack", "levels/key_guard",
         [](KitTest& t) {
             t.TakeIt();
             Hero().GetTransform().SetPosition({4.5f, 0, -4.5f});
             t.PlayFor(0.5f);
             EXPECT_TRUE(Find<DoorScript>("locked_door1/locked_door")->Opened());
         }},
        // The guard behind the wall does not hear the kill.
        {"items/perks/silence", "levels/guard_huddle",
         [](KitTest& t) {
             t.TakeIt();
             t.StandBehind(Guard("Victim"));
             t.PlayFor(2);
             EXPECT_TRUE(Guard("Victim")->GetDamageable()->Died());
             EXPECT_FALSE(Find<WanderingModFSM>("Listener")->active);
         }},
        // His kill sinks through the floor.
        {"items/perks/hide_bodies", "levels/one_guard",
         [](KitTest& t) {
             t.TakeIt();
             const Ref<EnemyFSM> guard = EnemyCollection::AllEnemies().front();
             t.StandBehind(guard);
             t.PlayFor(4);
             EXPECT_TRUE(guard->GetDamageable()->Died());
             EXPECT_LT(guard->HitBone()->Position().y, -0.5f);
         }},
        // The turret goes dark while he is near it, and wakes when he goes.
        {"items/perks/jammer", "levels/power_cut",
         [](KitTest& t) {
             t.TakeIt();
             const Ref<TurrelFSM> turret = Find<TurrelFSM>("Turret");
             EXPECT_TRUE(turret->IsTurrelWork());
             Hero().GetTransform().SetPosition({3, 0, -3});
             t.PlayFor(0.5f);
             EXPECT_FALSE(turret->IsTurrelWork());
             Hero().GetTransform().SetPosition({5, 0, -8});  // clear of the button that cuts the power
             t.PlayFor(0.5f);
             EXPECT_TRUE(turret->IsTurrelWork());
         }},
        // Badly hurt, he heals over time.
        {"items/perks/health_regen", "levels/hero_yard",
         [](KitTest& t) {
             t.TakeIt();
             Stats().GetHitIndirect(Stats().Health() - 0.2f * Stats().HealthMax());
             const float health = Stats().Health();
             t.PlayFor(4);
             EXPECT_GT(Stats().Health(), health);
         }},
        // Now and then a kill heals him half a point; a few levels of knocked-down guards are sure to show it.
        {"items/perks/vampirism", "levels/shooting_range",
         [](KitTest& t) {
             t.TakeIt();
             bool healed = false;
             for (int level = 0; level < 5 && !healed; ++level) {
                 if (level > 0) {
                     t.Enter("levels/shooting_range");
                 }
                 Stats().GetHitIndirect(Stats().Health() / 2);
                 const float health = Stats().Health();
                 for (const Ref<EnemyFSM>& guard : EnemyCollection::AllEnemies()) {
                     EnemyCollection::Instance()->RaisePrehitEvent(guard);
                     KnockDown(guard);
                     if (Stats().Health() != health) {
                         EXPECT_FLOAT_EQ(Stats().Health(), health + 0.5f);
                         healed = true;
                         break;
                     }
                 }
             }
             EXPECT_TRUE(healed);
         }},
        // He falls, and gets up again.
        {"items/perks/extra_life", "levels/hero_yard",
         [](KitTest& t) {
             t.TakeIt();
             Stats().Death(kBack, false);
             t.RunFrames(2);
             EXPECT_TRUE(Stats().IsDead());
             for (int step = 0; step < 40 && Stats().IsDead(); ++step) {
                 t.PlayFor(0.1f);
             }
             EXPECT_FALSE(Stats().IsDead());
             EXPECT_FLOAT_EQ(Stats().Health(), Stats().HealthMax());
         }},
        // Standing still behind a guard, he is a plant that nobody sees, and the guard lives.
        {"items/perks/stealth", "levels/hero_duel",
         [](KitTest& t) {
             t.TakeIt();
             GameInputProvider::Instance()->EventInputMoveEnd.Raise();
             t.StandBehind(Guard("Sentry"));
             t.PlayFor(2);
             const Ref<StealthPerk> perk = PlayerInventory::Instance()->GetPerkInstance<StealthPerk>();
             ASSERT_TRUE(perk);
             EXPECT_FALSE(perk->Detectable());
             EXPECT_EQ(GameConnector::PlayerUnit()->Role(), UnitRole::None);
             EXPECT_FALSE(Guard("Sentry")->GetDamageable()->Died());
         }},
        // He puts on the uniform of a guard who was laid out.
        {"items/perks/disguise", "levels/shooting_range",
         [](KitTest& t) {
             t.TakeIt();
             const Ref<EnemyFSM> guard = Guard("First");
             const Ref<Mesh> uniform = guard->GetSkinHost()->BodyRenderer()->GetMesh();
             t.StandBehind(guard, 4);
             KnockDown(guard);
             t.PlayFor(1.6f);
             Hero().GetTransform().SetPosition(WithY(guard->HitBone()->Position(), 0) + kRight * 0.5f);
             t.RunFrames(4);
             const Ref<DisguisePerk> perk = PlayerInventory::Instance()->GetPerkInstance<DisguisePerk>();
             ASSERT_TRUE(perk);
             EXPECT_TRUE(perk->Disguised());
             EXPECT_EQ(Body()->GetMesh(), uniform);
         }},
        // A guard's shot leaves him whole and strikes one of the guards behind the shooter.
        {"items/perks/reflection", "levels/shooting_range",
         [](KitTest& t) {
             t.TakeIt();
             t.StandBehind(Guard("First"), 2);
             const auto others = [] {
                 return Guard("Second")->GetDamageable()->Health() + Guard("Third")->GetDamageable()->Health();
             };
             const float health = Stats().Health();
             const float behind = others();
             Stats().GetHit(HitType::Instant, Guard("First")->GetShooting(), 1, kBack);
             EXPECT_FLOAT_EQ(Stats().Health(), health);
             EXPECT_FLOAT_EQ(others(), behind - 1);
         }},
    };
}

TEST_F(KitTest, EveryItemOfTheCatalogueIsDrilled)
{
    std::set<std::string> drilled;
    for (const Drill& drill : Drills()) {
        drilled.insert(Content::Load<PlayerItem>(WeaponId(drill))->ID());
        if (!drill.upgrade.empty()) {
            drilled.insert(Content::Load<PlayerItem>(fmt::format("items/weapons/upgrades/{}", drill.upgrade))->ID());
        }
    }
    for (const Trial& trial : Trials()) {
        drilled.insert(Content::Load<PlayerItem>(trial.item)->ID());
    }
    for (const Ref<PlayerItem>& item : Content::Load<ItemsCollection>("items/catalogue")->GetAllItems()) {
        EXPECT_TRUE(drilled.contains(item->ID())) << item->ID();
    }
}

TEST_F(KitTest, EachShowsItsOwnEffectInPlay)
{
    for (const Trial& each : Trials()) {
        SCOPED_TRACE(each.item);
        trial = &each;
        PlayerInventory::ClearPrefs();  // nothing of the last trial is carried into this one
        Enter(each.level);
        each.moment(*this);
        EXPECT_THAT(errors, testing::IsEmpty());
        errors.clear();
    }
}

}  // namespace
}  // namespace nightjar
