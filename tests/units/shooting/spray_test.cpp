/*
 * Watches the sprayer's body and his vision cone, which part company while he sprays: the body
 * swings to both sides of the target's heading and the cone stays on it. One test samples a full
 * swing frame by frame, the other takes the target away in mid-swing and checks that cone and body
 * line up again.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "units/enemies/guard_test.h"
#include "units/perception/field_of_view.h"
#include "units/shooting/spray_shoot_mod_fsm.h"

namespace nightjar {
namespace {

using SprayTest = GuardTest;

TEST_F(SprayTest, TheStreamSweepsToEitherSideOfTheWayHeFirstTurnedWhileHisConeKeepsToIt)
{
    Post("poison_sprayer");
    auto& row = RowOf<SprayShootModData>(*guard->shooting);
    row.rotationSpan = 20;  // within his sight, or he would lose his target
    row.rotationTime = 3;
    Add(UnitRole::Player, Towards(10, 2.5));
    RunUntil([&] { return guard->shooting->active; });

    const Transform& cone = guard->shooting.As<SprayShootModFSM>()->cone->GetTransform();
    float widest = 0;
    float widestAt = 0;
    float narrowest = 0;
    float narrowestAt = 0;
    // Covers one rotationTime of 3 s and notes the largest swing to either side with its moment.
    for (float time = kFrame; time < 3; time += kFrame) {
        RunFrames();
        // Measured from 10, the heading at which the target stands, so positive values lie on the
        // far side of it.
        const float off = DeltaAngle(10, Yaw::Of(guard->GetTransform()));
        if (off > widest) {
            widest = off;
            widestAt = time;
        }
        if (off < narrowest) {
            narrowest = off;
            narrowestAt = time;
        }
        // If he lost his target, the extremes would describe something other than the sweep, so
        // the test stops here and prints the time.
        ASSERT_TRUE(guard->shooting->active) << time;
        ASSERT_NEAR(DeltaAngle(10, Yaw::Of(cone)), 0, 0.1f) << time;
    }
    EXPECT_NEAR(widest, 20, 0.5f);
    // The swing peaks a quarter of the way through, 3 / 4 = 0.75 s, and on the other side after
    // three quarters, 2.25 s.
    EXPECT_NEAR(widestAt, 0.75f, 0.05f);
    EXPECT_NEAR(narrowest, -20, 0.5f);
    EXPECT_NEAR(narrowestAt, 2.25f, 0.05f);
}

TEST_F(SprayTest, LeftByHisTargetHeShowsHisCalmConeAlongHisFacingAgain)
{
    Post("poison_sprayer");
    StandIn& target = Add(UnitRole::Player, Towards(10, 2.5));
    RunUntil([&] { return guard->shooting->active; });
    RunFor(0.5f);  // swung off the way that his cone keeps to
    // Straight behind him and out of his sight, which ends the shooting and hands over to the
    // hearing module.
    target.position = kPost + Towards(180, 2.5);
    RunUntil([&] { return guard->Current() == guard->hearing; });

    const Transform& cone = guard->shooting.As<SprayShootModFSM>()->cone->GetTransform();
    const Ref<MeshRenderer> renderer = cone.GetObject().Get<MeshRenderer>();
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_EQ(renderer->GetMaterial(), Content::Load<Material>("materials/cone"));
    EXPECT_NEAR(DeltaAngle(Yaw::Of(guard->GetTransform()), Yaw::Of(cone)), 0, 0.1f);
}

}  // namespace
}  // namespace nightjar
