#include "engine/physics/rigid_body.h"
#include "support/game_test.h"
#include "units/body/damageable.h"

namespace nightjar {

namespace {

// The room's inside runs from -kHalf to kHalf on x and z; its walls are as thick and as tall as a level's.
constexpr float kHalf = 4;
constexpr float kWall = 0.5f;
constexpr float kWallHeight = 1.6f;

struct Strike {
    std::string_view weapon;
    bool ranged;
    float hitImpulse;
    float leastTravel;  // metres, of the hips across the floor, with room to go
    float mostTravel;
};

// The hardest push the weapon gives, straight along z: a blade's lift and strength at the top of their random ranges,
// or a shot that hits at once.
Vec3 HardestBlow(const Strike& strike)
{
    if (strike.ranged) {
        return Vec3(0, 0.55f, 1) * strike.hitImpulse * 1.4f;
    }
    return Vec3(0, 0.75f + 0.035f, 1) * strike.hitImpulse * (1.4f + 0.035f);
}

class RagdollThrowTest : public GameTest {
protected:
    /// A guard standing at `z` in the middle of a walled room, turned by `yaw`.
    void Load(float z, float yaw)
    {
        const float outer = kHalf + kWall;
        LoadObjects(fmt::format(R"(
Timer: {{components: {{SingletonTimer: {{}}}}}}
Pool: {{use: effects/pool}}
Floor: {{layer: Ground, components: {{BoxCollider: {{size: [{0}, 1, {0}], center: [0, -0.5, 0]}}}}}}
North: {{layer: Wall, components: {{BoxCollider: {{size: [{0}, {1}, {2}], center: [0, {3}, {4}]}}}}}}
South: {{layer: Wall, components: {{BoxCollider: {{size: [{0}, {1}, {2}], center: [0, {3}, -{4}]}}}}}}
East: {{layer: Wall, components: {{BoxCollider: {{size: [{2}, {1}, {0}], center: [{4}, {3}, 0]}}}}}}
West: {{layer: Wall, components: {{BoxCollider: {{size: [{2}, {1}, {0}], center: [-{4}, {3}, 0]}}}}}}
Guard: {{use: enemies/body, position: [0, 0, {5}], rotation: [0, {6}, 0]}}
)",
                                2 * outer, kWallHeight, kWall, kWallHeight / 2, kHalf + kWall / 2, z, yaw));
        body = Find<Damageable>("Guard");
        hips = Find<RigidBody>("Hips");
        bones = hips->GetTransform().GetAllInChildren<RigidBody>();  // and the weapon in the hand
    }

    void Kill(Vec3 impulse) const { body->DoDamage(body->Health(), -impulse, impulse, true); }

    Ref<Damageable> body;
    Ref<RigidBody> hips;
    List<Ref<RigidBody>> bones;
};

const Strike kStrikes[] = {
    {"knife", false, 10, 0.4f, 2.5f},         {"sabre", false, 12, 0.4f, 3}, {"twin blades", false, 12, 0.4f, 3},
    {"throwing knife", true, 15, 0.4f, 3.5f}, {"bow", true, 18, 0.5f, 4},    {"shotgun", true, 24, 0.8f, 5},
};

TEST_F(RagdollThrowTest, AClosePushIntoAWallLeavesEveryBoneInsideTheRoomAndAboveTheFloor)
{
    for (const Strike& strike : kStrikes) {
        for (const auto [gap, yaw] :
             {std::pair(1.0f, 0.0f), {1.0f, 180.0f}, {1.0f, 90.0f}, {0.45f, 0.0f}, {2.5f, 180.0f}}) {
            Load(kHalf - gap, yaw);
            Kill(HardestBlow(strike));
            for (int second = 0; second < 6; ++second) {
                RunFor(1);
                for (const Ref<RigidBody>& bone : bones) {
                    const Vec3 at = bone->GetTransform().Position();
                    EXPECT_TRUE(at.y > 0 && at.y < kWallHeight && std::abs(at.x) < kHalf && std::abs(at.z) < kHalf)
                        << strike.weapon << ", " << gap << " m off, turned " << yaw << ": " << bone->GetObject().Name()
                        << " at " << at.x << ", " << at.y << ", " << at.z << " after " << second + 1 << " s";
                }
            }
        }
    }
}

TEST_F(RagdollThrowTest, ABlowInTheOpenThrowsTheBodyAsFarAsItsWeaponIsStrong)
{
    for (const Strike& strike : kStrikes) {
        Load(-kHalf + 0.5f, 0);
        const Vec3 start = hips->GetTransform().Position();
        Kill(HardestBlow(strike));
        RunFor(6);
        EXPECT_TRUE(hips->IsAsleep()) << strike.weapon;
        const float travel = Length(WithY(hips->GetTransform().Position() - start, 0));
        EXPECT_THAT(travel, testing::AllOf(testing::Ge(strike.leastTravel), testing::Le(strike.mostTravel)))
            << strike.weapon;
    }
}

}  // namespace
}  // namespace nightjar
