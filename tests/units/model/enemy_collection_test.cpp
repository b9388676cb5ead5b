/*
 * Checks which enemies the shared collection reports around a point when a wall stands between,
 * when one enemy is marked as almost killed and when one is dead. The tests move, mark or hit the
 * enemies that WatchRoomsTest supplies, then compare the nearest enemy with the list inside a
 * radius.
 */
#include "units/model/enemy_collection.h"

#include "units/model/units_manager.h"
#include "units/watch_rooms_test.h"

namespace nightjar {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kBehindNeighboursWall{7, 0, -4.4f};

using EnemyCollectionTest = WatchRoomsTest;

TEST_F(EnemyCollectionTest, WallsHideEnemiesOnlyFromThoseWhoAsk)
{
    const Ref<EnemyCollection> enemies = EnemyCollection::Instance();
    // Puts finder about 2.65 m from the point (0.5 across, 2.6 along), farther than neighbour yet
    // inside the radius of 3 used below.
    finder->GetTransform().SetPosition({6.5f, 0, -7});
    EXPECT_EQ(enemies->GetNearest(kBehindNeighboursWall), finder);
    const auto [nearest, walledIn] = enemies->GetNearestWithoutOcclusion(kBehindNeighboursWall);
    EXPECT_EQ(nearest, neighbour);
    EXPECT_TRUE(walledIn);

    EXPECT_THAT(enemies->GetEnemies(kBehindNeighboursWall, 3, false, true), ElementsAre(finder, neighbour));
    // The third argument drops enemies behind walls; the fourth drops the dead.
    EXPECT_THAT(enemies->GetEnemies(kBehindNeighboursWall, 3, true, true), ElementsAre(finder));
    // Victim is exactly 1 m away, so the radius excludes its own limit.
    EXPECT_THAT(enemies->GetEnemies(victim->Position() + kUp, 1, false, true), IsEmpty());
}

TEST_F(EnemyCollectionTest, AnAlmostKilledEnemyIsPassedOverUntilAHitFailsToKillHim)
{
    const Ref<EnemyCollection> enemies = EnemyCollection::Instance();
    const Vec3 from = victim->Position() + kRight;
    enemies->AddToAlmostKilled(victim);
    // Marked twice on purpose: the one hit that he survives must still clear him.
    enemies->AddToAlmostKilled(victim);
    EXPECT_EQ(enemies->GetNearest(from), finder);
    EXPECT_THAT(enemies->GetEnemies(from, 2, true, true), ElementsAre(victim));

    victim->GetDamageable()->Hit(0.5f, kForward, {});
    EXPECT_EQ(enemies->GetNearest(from), victim);
}

TEST_F(EnemyCollectionTest, TheDeadStayListedButCountForNothing)
{
    const Ref<EnemyCollection> enemies = EnemyCollection::Instance();
    const Vec3 from = victim->Position();
    victim->GetHit(HitType::Instant, nullptr, 1, kForward);

    EXPECT_EQ(enemies->GetEnemiesLeft(), 2);
    EXPECT_EQ(enemies->GetNearest(from), finder);
    EXPECT_THAT(enemies->GetEnemies(from, 1, false, true), IsEmpty());
    EXPECT_THAT(enemies->GetEnemies(from, 1, false, false), ElementsAre(victim));
    EXPECT_FALSE(UnitsManager::Instance()->Contains(victim));
    EXPECT_TRUE(UnitsManager::Instance()->Contains(finder));
}

}  // namespace

}  // namespace nightjar
