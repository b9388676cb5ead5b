/*
 * Exercises two perks that hide the hero from guards: one turns him into a plant while the stick
 * rests, the other dresses him in the uniform of a fallen guard. Both fixtures take their perk
 * through a shared helper after entering a level, then move the hero by setting his position. The
 * tests keep apart what the perk reports at once and what is seen on the models, which may follow
 * later. The disguise tests also depend on how long a body has lain and on how near the hero
 * stands to it.
 */
#include "engine/render/mesh.h"
#include "engine/ui/world_text.h"
#include "meta/items/player_inventory.h"
#include "player/character/player_target_unit.h"
#include "player/hero_test.h"
#include "player/input/game_input_provider.h"
#include "player/perks/disguise_perk.h"
#include "player/perks/stealth_perk.h"
#include "ui/hud/ui_timer.h"
#include "ui/overhead/overhead_text.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/skins/enemy_skin_host.h"

namespace nightjar {
namespace {

class PerkTest : public HeroTest {
protected:
    // Takes the perk item, gives it two frames, then asks the inventory for the live instance. The
    // result can be empty, which is why the fixtures assert it before going on.
    template <class Perk>
    Ref<Perk> Take(std::string_view perk)
    {
        PlayerInventory::Instance()->TakeItem(Content::Load<PlayerItem>("items/perks/" + std::string(perk)), true);
        RunFrames(2);
        return PlayerInventory::Instance()->GetPerkInstance<Perk>();
    }

    static UnitRole Role() { return GameConnector::PlayerUnit()->Role(); }
    static bool GuardDied(std::string_view name) { return Find<Damageable>(std::string(name))->Died(); }

    void StandBehind(std::string_view guard, float metres)
    {
        // The offset runs along the world's south and ignores the guard's facing, so this is
        // behind him only while he looks north.
        Hero().GetTransform().SetPosition(Find<Transform>(std::string(guard))->Position() + kBack * metres);
        RunFrames();
    }
};

class StealthTest : public PerkTest {
protected:
    void SetUp() override
    {
        Enter("levels/hero_duel");
        stealth = Take<StealthPerk>("stealth");
        ASSERT_TRUE(stealth);
    }

    // These raise the input events directly, with no finger on the screen, so the perk's answer
    // can be read straight after the call.
    static void StickRests() { GameInputProvider::Instance()->EventInputMoveEnd.Raise(); }
    static void StickMoves() { GameInputProvider::Instance()->EventInputMoveBegin.Raise(); }
    // Looks for the plant by its mesh among the skinned renderers of the scenes, so it counts
    // plants that are really shown and does not ask the perk.
    static int Plants()
    {
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<SkinnedRenderer>(), [](const auto& renderer) {
            return renderer->GetMesh()->Id() == "models/office/plant";
        }));
    }

    Ref<StealthPerk> stealth;
};

TEST_F(StealthTest, StandingStillHeIsAPlantThatNobodySeesAndThatDoesNotStrike)
{
    // He has to hide before he is put within reach, since a visible hero at this distance kills
    // the guard, as the second half shows.
    StickRests();
    StandBehind("Sentry", 1);
    EXPECT_FALSE(stealth->Detectable());
    EXPECT_EQ(Role(), UnitRole::None);
    EXPECT_FALSE(Body()->IsEnabled());
    EXPECT_EQ(Plants(), 1);
    PlayFor(2);
    EXPECT_FALSE(GuardDied("Sentry"));

    StickMoves();
    EXPECT_TRUE(stealth->Detectable());
    EXPECT_EQ(Role(), UnitRole::Player);
    // Detection and role have already changed within the event call, but the body and the plant
    // are swapped by the next frame.
    RunFrames();
    EXPECT_TRUE(Body()->IsEnabled());
    EXPECT_EQ(Plants(), 0);
    PlayFor(2);
    EXPECT_TRUE(GuardDied("Sentry"));
}

TEST_F(StealthTest, TheStickHidesAndShowsHimAsItStopsAndStarts)
{
    // Heard after the perk, in the same call.
    std::vector<bool> seen;
    GameInputProvider& input = *GameInputProvider::Instance();
    input.EventInputMoveBegin.Add(this, [&] { seen.push_back(stealth->Detectable()); });
    input.EventInputMoveEnd.Add(this, [&] { seen.push_back(stealth->Detectable()); });
    // Two drags in different directions, each raising one begin and one end, give the four
    // readings: shown, hidden, shown, hidden.
    for (const Vec2& towards : {Vec2{0, 90}, Vec2{90, 0}}) {
        Finger(PointerAction::Down, kThumb);
        Finger(PointerAction::Move, kThumb + towards);
        RunFrames(3);
        Finger(PointerAction::Up, kThumb);
        RunFor(0.5f);  // the stick eases back to rest
    }
    EXPECT_THAT(seen, testing::ElementsAre(true, false, true, false));
    EXPECT_FALSE(stealth->Detectable());
}

TEST_F(StealthTest, AFallenHeroIsShownAndCannotHideUntilHeRises)
{
    StickRests();
    Stats().Death(kBack, true);
    RunFrames(2);
    EXPECT_TRUE(stealth->Detectable());
    EXPECT_EQ(Plants(), 0);
    // A whole move and rest while he is down must not hide him. After the revival it takes a fresh
    // rest event to do so.
    StickMoves();
    StickRests();
    EXPECT_TRUE(stealth->Detectable());

    Stats().Revive();
    StickRests();
    EXPECT_FALSE(stealth->Detectable());
}

/// Guards who are laid out where they stand, far enough apart to be worn one at a time.
class DisguiseTest : public PerkTest {
protected:
    static constexpr float kRedress = 1.5f;  // seconds, as authored

    void SetUp() override
    {
        Preferences::SetInt("firstEnemyDied", 1);  // no lesson stops the clock
        Enter("levels/shooting_range");
        disguise = Take<DisguisePerk>("disguise");
        ASSERT_TRUE(disguise);
        for (const char* guard : {"First", "Sheltered"}) {
            // Noted before anyone falls, because a body that has been stripped no longer carries
            // its own mesh.
            uniforms[guard] = BodyMesh(guard);
        }
        // Well away from the bodies, until he is sent to one.
        Hero().GetTransform().SetPosition(Find<Transform>("First")->Position() + kBack * 4.0f);
    }

    static Ref<Mesh> BodyMesh(std::string_view guard)
    {
        return Find<EnemyFSM>(std::string(guard))->GetSkinHost()->BodyRenderer()->GetMesh();
    }
    static void KnockDown(std::string_view guard)
    {
        // Damage of 100 fells the guard, and the slight upward push leaves the body close to where
        // he stood.
        Find<EnemyFSM>(std::string(guard))->GetHit(HitType::Instant, nullptr, 100, kUp * 0.1f);
    }
    /// Over the body, and long enough for the perk to look round.
    void StandOn(std::string_view guard)
    {
        // Taken from the bone and not from the guard's root, since the fallen body may lie away
        // from it. The height is set to the floor, and half a metre to the side is still within
        // the perk's reach.
        const Vec3 body = Find<EnemyFSM>(std::string(guard))->HitBone()->Position();
        Hero().GetTransform().SetPosition(WithY(body, 0) + kRight * 0.5f);
        RunFrames(4);
    }
    /// Empty while none is shown.
    static std::string Countdown()
    {
        // The text object is switched off while nothing is shown, so the search has to take in
        // inactive objects.
        const Ref<WorldText> text = Scenes::Find<OverheadText>()->GetInChildren<WorldText>(Inactive::Include);
        return text->GetObject().IsActive() ? text->GetText() : "";
    }
    static int Rings() { return static_cast<int>(Scenes::FindAll<UITimer>().Count()); }

    Ref<DisguisePerk> disguise;
    std::map<std::string, Ref<Mesh>> uniforms;  // by guard
};

TEST_F(DisguiseTest, HeWearsTheFirstBodyThatHasLainLongEnoughAndAHitUndressesHim)
{
    KnockDown("First");
    RunFrames();
    KnockDown("Sheltered");
    // That is 1.2 of the 1.5 seconds a body must lie, so standing on it does nothing yet. Another
    // 0.4 seconds brings it to 1.6.
    PlayFor(kRedress - 0.3f);
    StandOn("Sheltered");
    EXPECT_FALSE(disguise->Disguised());

    PlayFor(0.4f);
    StandOn("Sheltered");
    ASSERT_TRUE(disguise->Disguised());
    EXPECT_EQ(Body()->GetMesh(), uniforms["Sheltered"]);
    // The guard has lost his uniform to the hero. The first guard fell earlier but is out of
    // reach, so his stays on him.
    EXPECT_NE(BodyMesh("Sheltered"), uniforms["Sheltered"]);
    EXPECT_EQ(BodyMesh("First"), uniforms["First"]) << "only the body in reach is worn";
    EXPECT_EQ(Countdown(), "15 ");
    EXPECT_EQ(Rings(), 1);

    Stats().GetHitIndirect(0.5f);
    EXPECT_FALSE(disguise->Disguised());
    // The disguise ends with the hit, but the look stays a little longer. It goes back after a
    // sixth of the redress time, 1.5 / 6 = 0.25 seconds, so the wait of 0.35 covers it.
    EXPECT_EQ(Body()->GetMesh(), uniforms["Sheltered"]);
    PlayFor(kRedress / 6 + 0.1f);
    EXPECT_NE(Body()->GetMesh(), uniforms["Sheltered"]);
    // Standing over the body, he may have picked up the guard's coins, whose sum shows in the countdown's place.
    EXPECT_THAT(Countdown(), testing::AnyOf("", testing::StartsWith("+")));
    RunFrames(30);
    EXPECT_EQ(Rings(), 0);
}

TEST_F(DisguiseTest, ANewDisguiseKeepsTheLastOneFromTakingItsLookBack)
{
    KnockDown("First");
    KnockDown("Sheltered");
    PlayFor(kRedress + 0.1f);
    StandOn("First");
    ASSERT_TRUE(disguise->Disguised());
    // Starts the delayed change back to his own look. The second body is put on within the next
    // few frames, before those 0.25 seconds are over.
    Stats().GetHitIndirect(0.5f);

    StandOn("Sheltered");
    ASSERT_TRUE(disguise->Disguised());
    // Waits 0.45 seconds, past the moment when the first disguise would have restored his look.
    // The new uniform must survive it, and the countdown has by then dropped from 15 to 14 at
    // most.
    PlayFor(kRedress / 6 + 0.2f);
    EXPECT_TRUE(disguise->Disguised());
    EXPECT_EQ(Body()->GetMesh(), uniforms["Sheltered"]);
    EXPECT_THAT(Countdown(), testing::MatchesRegex("1[45] "));
    EXPECT_EQ(Rings(), 1);
}

TEST_F(DisguiseTest, EachBodyIsWornOnceAndTheDisguiseRunsOut)
{
    KnockDown("First");
    PlayFor(kRedress + 0.1f);
    StandOn("First");
    ASSERT_TRUE(disguise->Disguised());
    // Just over the 15 seconds of the countdown. The further second lets the look change back
    // before he returns to the same body, which can no longer be worn.
    PlayFor(15.1f);
    EXPECT_FALSE(disguise->Disguised());
    PlayFor(1);
    StandOn("First");
    EXPECT_FALSE(disguise->Disguised());
    EXPECT_NE(Body()->GetMesh(), uniforms["First"]);
}

/// A guard in each booth, looking south out of it.
TEST_F(DisguiseTest, AGuardWhoSeesHimInUniformTakesAMomentToRaiseTheAlarm)
{
    // Measures the seconds from the hero being placed in front of the rifleman until the guard's
    // cone takes its alert material. Each call enters the level anew, so the two timings start
    // alike.
    const auto secondsUntilAlarm = [this](bool inUniform) {
        Enter("levels/guard_booths");
        if (inUniform) {
            KnockDown("Burster");
            PlayFor(kRedress + 0.1f);
            StandOn("Burster");
            // Asked of the inventory again and not of the disguise member, which was set in the
            // level that SetUp entered.
            EXPECT_TRUE(PlayerInventory::Instance()->GetPerkInstance<DisguisePerk>()->Disguised());
        }
        const Ref<Renderer> cone = Find<Renderer>("Rifleman/Cone");
        Hero().GetTransform().SetPosition(Find<Transform>("Rifleman")->Position() + kBack * 4.0f);
        const double placed = Time::Now();
        // Without an alarm the loop gives up after 400 frames, and the time passed so far is
        // returned.
        for (int frame = 0; frame < 400 && cone->GetMaterial()->Id() != "materials/cone_alert"; ++frame) {
            RunFrames();
        }
        return Time::Now() - placed;
    };
    // The ordinary reaction time is taken first and subtracted below, which leaves just the delay
    // that the uniform adds, about 0.85 seconds.
    const double plain = secondsUntilAlarm(false);
    EXPECT_LT(plain, 1);
    EXPECT_NEAR(secondsUntilAlarm(true) - plain, 0.85, 0.05);
}

}  // namespace
}  // namespace nightjar
