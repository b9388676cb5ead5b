/*
 * Breaks props in real levels and checks the consequences for pieces, paths, rays, glass and
 * nearby units. Prop finds the Breakable under a named object; the tests then break it directly or
 * through a shot, a blast or a falling body, and let frames or seconds run where the effect needs
 * time. The last test loads a deliberately faulty map and reads the content errors it produces.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "player/breakables/explosive_barrel.h"
#include "player/projectiles/bullet_projectile.h"
#include "player/weapons/weapon_gameplay_controller.h"
#include "support/in_level_test.h"
#include "units/body/damageable.h"

namespace nightjar {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BreakablesTest : public InLevelTest {
protected:
    // The component is looked up among the children, inactive ones included, so a prop whose
    // Breakable sits on a switched-off object is still found.
    static Ref<Breakable> Prop(std::string_view name)
    {
        return Find(name)->GetInChildren<Breakable>(Inactive::Include);
    }
};

TEST_F(BreakablesTest, EachKindKnowsWhatBreaksIt)
{
    Enter("levels/storeroom");
    // Shooting, explosion, corpse, hero, enemy, speedy object.
    for (const auto& [name, expected] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"wall1", ".x...."},
             {"glass1", "xxxxxx"},
             {"crate1", "xxxx.x"},
             {"vase1", "xxxxxx"},
             {"balloons1", "xxxxxx"},
             {"barrel1", "xxx..."},
         }) {
        // One letter is added per enumerator, in declaration order. For barrel1, "xxx..." means
        // that shooting, an explosion and a corpse break it, while a hero, an enemy and a speedy
        // object do not.
        const Ref<Breakable> prop = Prop(name);
        std::string answers;
        for (const Enumerator& source : EnumeratorsOf<BreakSource>()) {
            answers += prop->ShouldBreak(static_cast<BreakSource>(source.value)) ? 'x' : '.';
        }
        EXPECT_EQ(answers, expected) << name;
        // The value 6 matches none of the six sources, and must raise a Fault instead of counting
        // as a plain no.
        EXPECT_THAT([&] { prop->ShouldBreak(static_cast<BreakSource>(6)); },
                    testing::ThrowsMessage<Fault>(HasSubstr("source")));
    }
}

TEST_F(BreakablesTest, HiddenPiecesAreThrownThenMadeHarmlessThenRemoved)
{
    Enter("levels/storeroom");
    // The board is fetched before the break, while the pieces are still hidden, hence the search
    // through inactive objects.
    const Ref<RigidBody> board = Find("Props/crate1")->GetInChildren<RigidBody>(Inactive::Include);
    Prop("Props/crate1")->Break({3, 0.5f, -9}, kForward);
    const Vec3 thrown = board->Velocity();
    EXPECT_GT(thrown.z, 1);
    EXPECT_GT(thrown.y, 0);
    // No frame runs between the two breaks, so gravity cannot alter the velocity and an exact
    // comparison works.
    Prop("Props/crate1")->Break({3, 0.5f, -9}, kForward);
    EXPECT_EQ(board->Velocity(), thrown) << "it breaks once";

    RunFor(1.1f);
    EXPECT_EQ(board->GetObject().Layer(), Layers::Named("GlassShards2"));
    RunFor(3);
    EXPECT_LT(PositionOf(board).y, -1) << "it sinks, even from rest";
    RunFor(2);
    // The Ref turns false once its object is destroyed, here 6.1 seconds after the break.
    EXPECT_FALSE(board);
}

TEST_F(BreakablesTest, OnlyWhatIsPassableOpensTheWay)
{
    Enter("levels/storeroom");
    // This shows that the way is shut beforehand; otherwise the complete path further down would
    // prove nothing.
    EXPECT_FALSE(Navigation::FindPath({2, 0, -6}, {2, 0, -2}).complete);
    for (const std::string_view name : {"wall1", "wall2", "barred_wall1", "window1"}) {
        Prop(name)->Break({}, {});
    }
    RunFrames(2);
    EXPECT_TRUE(Navigation::FindPath({2, 0, -6}, {2, 0, -2}).complete);
    const LayerMask solid = LayerMask::Named("Wall") | LayerMask::Named("Glass");
    // Each ray runs from z -5 to z -3 at height 1. Breaking all four props clears the column at x
    // 1, yet those at x 3 and x 8 still stop a ray.
    for (const auto& [x, blocked] : {std::pair{1, false}, std::pair{3, true}, std::pair{8, true}}) {
        EXPECT_EQ(Physics::CastRay({{x, 1, -5}, kForward}, 2, solid).has_value(), blocked) << x;
    }
}

TEST_F(BreakablesTest, GlassBreaksAtTheMuzzleOnEitherSideAndUnderEnemyFire)
{
    Enter("levels/storeroom");
    constexpr float kNearFace = -11.1f;
    // The first muzzle is 0.6 short of the near face, at z -11.7, and leaves the pane whole though
    // it points at it. The second is 0.4 past the face, at z -10.7, and breaks it.
    WeaponGameplayController::EventHitScanLaunched.Raise({2, 1, kNearFace - 0.6f}, kForward);
    EXPECT_FALSE(Prop("glass1")->Broken());
    WeaponGameplayController::EventHitScanLaunched.Raise({2, 1, kNearFace + 0.4f}, kForward);
    EXPECT_TRUE(Prop("glass1")->Broken());

    Spawn<BulletProjectile>("projectiles/enemy_bullet", {3, 1, -14})->Launch({}, kForward, 1, 10, UnitRole::Player);
    RunFor(0.5f);
    EXPECT_TRUE(Prop("glass2")->Broken());
}

TEST_F(BreakablesTest, ABlastKillsThroughAWallAndOnlyWithinItsRadius)
{
    Enter("levels/shooting_range");
    // A first argument of 0 is still enough to set the barrel off.
    Prop("barrel1").As<ExplosiveBarrel>()->Hit(0, kBack, kForward);
    EXPECT_TRUE(Find<Damageable>("Sheltered")->Died());
    EXPECT_FALSE(Find<Damageable>("Second")->Died());
}

TEST_F(BreakablesTest, AFallingBodySetsABarrelOff)
{
    Enter("levels/shooting_range");
    const Ref<Damageable> guard = Find<Damageable>("First");
    guard->GetTransform().SetPosition({8, 0, -4.85f});
    RunFor(0.5f);
    // The living guard has stood there for half a second without effect, so the later break is
    // owed to his fall.
    EXPECT_FALSE(Prop("barrel1")->Broken());
    guard->DoDamage(1, kBack, kForward * 10.0f, true);
    RunFor(1.5f);
    EXPECT_TRUE(Prop("barrel1")->Broken());
}

TEST_F(BreakablesTest, WhatWouldLockALevelIsAContentError)
{
    AddFile("locked", R"(
        map: |
          ###E###
          #.....#
          ###%###
          #Y....#
          #.....#
          #....B#
          ###S###
    )");
    Scenes::Load("locked");
    RunFrames();
    // Both errors must be reported from a single load; their order does not matter, and further
    // ones are allowed.
    EXPECT_THAT(TakeContentErrors(),
                testing::AllOf(Contains(HasSubstr("no barrel stands near")), Contains(HasSubstr("needs a door"))));
}

}  // namespace
}  // namespace nightjar
