/*
 * Launches the hero's projectiles in the shooting range and follows them by the names of what they
 * strike. Shots are either aimed at a guard, and then home in on him, or sent in a direction, and
 * their hit events write into one shared list in the order they happen. Modifications and target
 * chains are applied after the launch but before the next frame runs. Guards in a chain are also
 * marked as almost killed, and a shot has to release the marks of those it will not reach.
 */
#include "player/projectiles/player_projectile_boomerang.h"
#include "support/in_level_test.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Stat = ProjectileModifyType;

// South of the three guards and in line with them, at chest height: a shot going north from here
// meets First, Second and Third in turn.
constexpr Vec3 kBehindTheRow{3, 1, -9};
constexpr Vec3 kOpenFloor{7, 1, -8};
// The x of the wall's face. The slow bullet has to end beyond it to prove that it went through.
constexpr float kEastWall = 9.75f;

class PlayerProjectileTest : public InLevelTest {
protected:
    PlayerProjectileTest() { Enter("levels/shooting_range"); }

    /// Notes the names of what it hits in `hits`.
    Ref<PlayerProjectile> Make(std::string_view id)
    {
        const Ref<PlayerProjectile> shot = Spawn<PlayerProjectile>(id);
        shot->EventHit.Add(this, [this](Ref<PlayerProjectile>, Ref<IHittable> struck) {
            // The event brings an empty reference when the shot meets a wall.
            hits.push_back(struck ? struck.As<Component>()->GetObject().Name() : "wall");
        });
        return shot;
    }

    // The spared unit is one the shot must pass without striking; left empty, there is none.
    Ref<PlayerProjectile> Fire(std::string_view id, Vec3 from, Vec3 direction, Ref<IHittable> spared = {})
    {
        const Ref<PlayerProjectile> shot = Make(id);
        shot->LaunchToDirection(from, direction, spared, 10);
        return shot;
    }

    Ref<PlayerProjectile> FireAt(std::string_view id, Vec3 from, std::string_view guard)
    {
        const Ref<PlayerProjectile> shot = Make(id);
        shot->LaunchToTarget(from, Body(guard), 10);
        return shot;
    }

    /// As the shooter does it.
    static void Chain(PlayerProjectile& shot, std::initializer_list<std::string_view> guards)
    {
        List<Ref<IHittable>> chain;
        for (const std::string_view guard : guards) {
            // Each guard is marked before the shot gets its chain, so the tests can see which
            // marks it later gives up.
            EnemyCollection::Instance()->AddToAlmostKilled(Find<EnemyFSM>(guard));
            chain.push_back(Body(guard));
        }
        shot.SetTargets(chain);
    }

    static Ref<Damageable> Body(std::string_view guard) { return Find<Damageable>(guard); }
    static bool IsMarked(std::string_view guard)
    {
        return EnemyCollection::Instance()->IsAlmostKilled(Find<EnemyFSM>(guard));
    }

    std::vector<std::string> hits;
};

TEST_F(PlayerProjectileTest, HomesPastOthersAndThroughWallsAndSticksInTheDead)
{
    const Ref<PlayerProjectile> knife = FireAt("projectiles/knife", kBehindTheRow, "Second");
    // A second shot in the air at the same time, started from the open side of a wall. Which of
    // the two lands first does not matter, so the hits are compared without order.
    FireAt("projectiles/bullet", {6.9f, 1, -9}, "Sheltered");
    RunFor(1);
    EXPECT_THAT(hits, testing::UnorderedElementsAre("Second", "Sheltered"));
    EXPECT_FALSE(Body("First")->Died());
    // The knife hangs below the body it struck and moves along with it, until both the time and
    // the knife have run out.
    EXPECT_TRUE(knife->GetTransform().IsUnder(Body("Second")->GetTransform()));
    RunFor(5);
    EXPECT_FALSE(knife);
}

TEST_F(PlayerProjectileTest, StrikesASurvivorOnlyOnce)
{
    const Ref<PlayerProjectile> knife = FireAt("projectiles/knife", kBehindTheRow, "First");
    // Without damage the guard stays alive and in the knife's way, so a second strike would show
    // up in the list.
    knife->SetDamage(0);
    RunFor(1);
    EXPECT_THAT(hits, ElementsAre("First"));
    EXPECT_FALSE(Body("First")->Died());
    EXPECT_FALSE(knife->IsEnabled());
}

TEST_F(PlayerProjectileTest, NeverStrikesARoleOutsideItsMask)
{
    FireAt("projectiles/bullet", kBehindTheRow, "First")->SetTargetRoleMask(UnitRole::Hostage);
    RunFor(1);
    EXPECT_THAT(hits, IsEmpty());
}

TEST_F(PlayerProjectileTest, FollowsItsChainInOrder)
{
    // The order makes it fly to the far end, back to the near one and on to the middle, so
    // nearness cannot explain the result. The first in the chain is the one it was launched at.
    Chain(*FireAt("projectiles/bullet", kBehindTheRow, "Third"), {"Third", "First", "Second"});
    RunFor(1);
    EXPECT_THAT(hits, ElementsAre("Third", "First", "Second"));
}

TEST_F(PlayerProjectileTest, SwitchedOffInAHitItReleasesOnlyThoseItHasNotStruck)
{
    const Ref<PlayerProjectile> charge = FireAt("projectiles/arrow", kBehindTheRow, "First");
    charge->SetDamage(0);
    Chain(*charge, {"First", "Second", "Third"});
    // Switches the shot off while its first hit is still being reported. First has been struck and
    // keeps his mark, though he survives the zero damage; the other two must be let go.
    charge->EventHit.Add(this, [charge] { charge->SetEnabled(false); });
    RunFor(1);
    EXPECT_TRUE(IsMarked("First"));
    EXPECT_FALSE(IsMarked("Second") || IsMarked("Third"));
}

TEST_F(PlayerProjectileTest, OneThatCanFailEndsAtAWallOnceAndReleasesItsChain)
{
    // An arrow with one value changed: unlike the shots above that home through walls, this one is
    // ended by them.
    AddFile("dud", "{extends: projectiles/arrow, components: {PlayerProjectile: {canFail: true}}}");
    const Ref<PlayerProjectile> arrow = FireAt("dud", {7, 1, -9}, "Sheltered");
    Chain(*arrow, {"Sheltered", "Third"});
    RunFor(1);
    EXPECT_THAT(hits, ElementsAre("wall"));
    // That is z -3.67, 0.42 metres short of the wall at -3.25.
    EXPECT_NEAR(PositionOf(arrow).z, -3.25f - 0.42f, 0.02f) << "it has not moved on from where it clung";
    EXPECT_FALSE(IsMarked("Sheltered") || IsMarked("Third"));
}

TEST_F(PlayerProjectileTest, PiercesARowButSparesWhomItIsToldTo)
{
    // A value of 1 is enough to pass both guards behind the spared one; the wall then ends the
    // flight.
    Fire("projectiles/bullet", kBehindTheRow, kForward, Body("First"))
        ->ApplyModification(Stat::PiercingThroughEnemies, 1);
    RunFor(1);
    EXPECT_THAT(hits, ElementsAre("Second", "Third", "wall"));
}

TEST_F(PlayerProjectileTest, BouncesSilentlyUntilItsBouncesAreUsedUp)
{
    const Ref<PlayerProjectile> bullet = Fire("projectiles/bullet", kOpenFloor, {1, 0, -0.2f});
    bullet->ApplyModification(Stat::WallBounceN, 1);
    RunFor(0.15f);
    EXPECT_THAT(hits, IsEmpty());
    // The east wall turns x from 1 to -1 and leaves z at -0.2. The bounce reports no hit; the next
    // wall does, because the single bounce is spent.
    EXPECT_TRUE(Approximately(bullet->GetFlightDirection(), Normalized(Vec3(-1, 0, -0.2f))));
    RunFor(1);
    EXPECT_THAT(hits, ElementsAre("wall"));
}

TEST_F(PlayerProjectileTest, ASlowOneStillPiercesWallsAndEndsWithItsLifetime)
{
    const Ref<PlayerProjectile> bullet = Fire("projectiles/bullet", kOpenFloor, kRight);
    bullet->ApplyModification(Stat::PiercingThroughWalls, 1);
    // Four metres a second for one second takes it from x 7 to 11, past the wall at 9.75. It ends
    // by age and not by contact, so the list stays empty.
    bullet->ApplyModification(Stat::FlightSpeed, 4.0f);
    bullet->ApplyModification(Stat::FlightTime, 1.0f);
    RunFor(2);
    EXPECT_NEAR(PositionOf(bullet).x, kOpenFloor.x + 4, 0.1f);
    EXPECT_GT(PositionOf(bullet).x, kEastWall);
    EXPECT_THAT(hits, IsEmpty());
    // A plain projectile refuses a boomerang's modification with a fault that names the bad
    // argument.
    EXPECT_THAT([&] { bullet->ApplyModification(Stat::BoomerangBouncesN, 1); },
                testing::ThrowsMessage<Fault>(HasSubstr("modifyType")));
}

TEST_F(PlayerProjectileTest, ALobPeaksHalfway)
{
    const Ref<PlayerProjectile> lob = FireAt("projectiles/lob", kBehindTheRow, "Third");
    Vec3 peak;
    while (lob->IsEnabled() && Time::Now() < 10) {
        // Keeps the highest position seen so far. The time limit in the loop ends the test if the
        // lob never lands.
        peak = PositionOf(lob).y > peak.y ? PositionOf(lob) : peak;
        RunFrames();
    }
    EXPECT_NEAR(peak.y, 2.6f, 0.02f);
    // It starts at z -9 and peaks at -5.5, 3.5 metres on, which is half of the 7 metres to its
    // target.
    EXPECT_NEAR(peak.z, -5.5f, 0.25f);
    EXPECT_THAT(hits, ElementsAre("Third"));
}

TEST_F(PlayerProjectileTest, ABoomerangIsCaughtOnceHoweverItIsThrown)
{
    struct Throw {
        std::string_view how;
        Vec3 hero;
        Vec3 direction;
        int bounces;
    };
    for (const auto& [how, hero, direction, bounces] : {
             Throw{"into a wall at arm's length", {9.3f, 0, -9.5f}, kRight, 0},
             Throw{"along the row, for a last enemy", {3, 0, -9}, kForward, 0},
             Throw{"from wall to wall", {7, 0, -9}, {1, 0, 0.3f}, 3},
         }) {
        Hero().SetPosition(hero);
        RunFrames(5);
        const Ref<PlayerProjectile> blade = Fire("projectiles/boomerang", hero + kUp, direction);
        blade->ApplyModification(Stat::BoomerangBouncesN, bounces);
        int catches = 0;
        blade.As<PlayerProjectileBoomerang>()->EventReturnedToPlayer.Add(this, [&] { ++catches; });
        // Runs well past the return, so that a second catch would be counted too.
        RunFor(6);
        EXPECT_EQ(catches, 1) << how;
    }
    // The list is not cleared between throws, so this covers the three of them: a boomerang does
    // not report walls.
    EXPECT_THAT(hits, testing::Not(testing::Contains("wall")));
}

TEST_F(PlayerProjectileTest, ABoomerangTurnsBackRightAfterItsLastEnemy)
{
    Hero().SetPosition({6, 0, -9});
    // Thrown west, away from the row, so it meets its first guard after it has turned. With no
    // bounces left, that guard is also the last.
    const Ref<PlayerProjectile> blade = Fire("projectiles/boomerang", {1, 1, -6}, kLeft);
    blade->ApplyModification(Stat::BoomerangBouncesN, 0);
    // Stops on the frame of the first hit, so the course is read before the blade has flown on. It
    // must already point within one degree of a spot a metre above the hero's feet.
    while (hits.empty() && Time::Now() < 10) {
        RunFrames();
    }
    const Vec3 home = Normalized(Hero().Position() + kUp - PositionOf(blade));
    EXPECT_LT(Angle(blade->GetFlightDirection(), home), 1);
}

}  // namespace
}  // namespace nightjar
