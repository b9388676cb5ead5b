/*
 * Pins down the conventions for rotations and checks that Euler angles, look directions and blends
 * agree with them. Results are compared with matchers that allow for rounding, except where an
 * exact value is promised, such as a zero roll or an arrival at the target.
 */
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "support/math_matchers.h"

namespace nightjar {

TEST(Rotation, IsLeftHandedAndTurnsAboutZThenXThenY)
{
    EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsAt(kRight));
    EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsAt(kDown));
    EXPECT_THAT(FromEuler(0, 0, 90) * kRight, IsAt(kUp));
    EXPECT_THAT(FromEuler(90, 90, 90) * kRight, IsAt(kRight));  // by way of up and forward
    EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, 1e-4);
    // Scale comes first, then the turn, then the move: forward becomes (0, 0, 5), then (5, 0, 0),
    // then (6, 2, 3).
    EXPECT_THAT(TransformPoint(ComposeMatrix({1, 2, 3}, FromEuler(0, 90, 0), {1, 1, 5}), kForward), IsAt({6, 2, 3}));
}

TEST(Rotation, AnglesReadBackWithinOneTurn)
{
    // Angles read back from 0 up to 360. A pitch of 120 comes back as 60 with the other two turned
    // by 180. Looking straight down or up, yaw and roll turn about the same axis, so they merge
    // into the yaw: 50 - 20 = 30 at 90, and 50 + 20 = 70 at 270.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, -90, 0}, {0, 270, 0}},  {{-30, 0, 0}, {330, 0, 0}},    {{0, 360, 0}, {0, 0, 0}},
        {{0, 180, 0}, {0, 180, 0}},  {{55, 123, 0}, {55, 123, 0}},  {{120, 0, 0}, {60, 180, 180}},
        {{90, 50, 20}, {90, 30, 0}}, {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& [written, read] : cases) {
        EXPECT_THAT(ToEuler(FromEuler(written)), IsAt(read));
    }
    for (float yaw = 0; yaw < 360; yaw += 7) {
        EXPECT_EQ(ToEuler(FromEuler(40, yaw, 0)).z, 0) << yaw;
    }
}

TEST(Rotation, AnyRotationSurvivesItsOtherForms)
{
    RandomGenerator random(1);
    for (int i = 0; i < 1000; ++i) {
        const Quat rotation = random.Rotation();
        ASSERT_THAT(FromEuler(ToEuler(rotation)), IsTurnedLike(rotation));
        ASSERT_THAT(LookRotation(rotation * kForward * 3.0f, rotation * kUp), IsTurnedLike(rotation));
        // Only the turned direction is compared, because many rotations take one direction to
        // another.
        ASSERT_THAT(FromToRotation(kUp, rotation * kUp) * kUp, IsAt(rotation * kUp));
    }
}

TEST(Rotation, DegenerateDirectionsGiveUsableResults)
{
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(Angle(Vec3(), kUp), 0);
    EXPECT_EQ(LookRotation(Vec3()), Quat());
    EXPECT_EQ(AngleAxis(30, Vec3()), Quat());
    EXPECT_EQ(ProjectOnPlane(kUp, Vec3()), kUp);
    EXPECT_EQ(MoveTowards(kUp, kUp, 0), kUp);
    for (const Vec3& direction : {kUp, kDown, kBack, kRight}) {
        // The up direction is parallel to the view here and so cannot settle the roll. The view
        // direction must still come out right.
        EXPECT_THAT(LookRotation(direction, direction) * kForward, IsAt(direction));
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, IsAt(-direction));
    }
    EXPECT_THAT(RotateTowards(kForward, kBack, 90), IsAt(kRight)) << "an about-turn stays on the ground";
}

TEST(Rotation, BlendsTakeTheShortWayAndArrive)
{
    const Quat from = FromEuler(0, 350, 0);
    const Quat to = FromEuler(0, 30, 0);
    EXPECT_NEAR(Angle(from, to), 40, 1e-3);
    // From 350 to 30 the short way is 40 degrees through 0, so a quarter of it ends at exactly no
    // turn.
    EXPECT_THAT(Slerp(from, to, 0.25f), IsTurnedLike(Quat()));
    EXPECT_THAT(Lerp(from, to, 0.5f), IsTurnedLike(FromEuler(0, 10, 0)));
    EXPECT_THAT(RotateTowards(from, to, 15), IsTurnedLike(FromEuler(0, 5, 0)));
    EXPECT_EQ(RotateTowards(from, to, 41), to);
    // Directions blend their lengths too: halfway between 1 and 3 is 2.
    EXPECT_THAT(Slerp(kForward, kRight * 3.0f, 0.5f), IsAt(FromEuler(0, 45, 0) * kForward * 2.0f));
    // Turning towards a direction keeps the length of the first, whatever that of the second.
    EXPECT_THAT(RotateTowards(kForward * 2.0f, kRight, 100), IsAt(kRight * 2.0f));
}

}  // namespace nightjar
