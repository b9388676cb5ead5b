/*
 * Checks the camera's conversions between world, screen and viewport, and which camera is the main
 * one. The expected points follow from simple geometry or from going there and back.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "render_test.h"

namespace nightjar {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsAgreeWithTheDrawnPictureWhateverTheScale)
{
    // The uneven scale must have no effect on the picture.
    LoadObjects(R"(
        Eye: {position: [1, 12, -8], rotation: [54.7, 20, 0], scale: [3, 0.5, 2], components: {Camera: {}}})");
    Camera& camera = *Find<Camera>("Eye");
    const Vec3 point(2.5f, 1, 3);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreen(point);
        // ToPixels gives no depth, so z is taken from the screen point and only x and y are really
        // compared.
        EXPECT_THAT(Vec3(camera.GetViewpoint().ToPixels(point), screen.z), IsNearPoint(screen));
        EXPECT_THAT(camera.ScreenToWorld(screen), IsNearPoint(point));
        const Ray ray = camera.ScreenRay(Vec2(screen));
        EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNearPoint(point));
    }
}

TEST_F(CameraTest, ScreenPointsStartBottomLeftAndTellWhatIsBehind)
{
    LoadObjects("Eye: {components: {Camera: {fieldOfView: 90}}}");
    const Camera& camera = *Find<Camera>("Eye");
    // At 90 degrees, half the picture's height at depth 2 is 2 * tan(45) = 2, so this point is the
    // top right corner, and z is its depth.
    EXPECT_THAT(camera.WorldToScreen({2 * Screen::Aspect(), 2, 2}), IsNearPoint(Vec3(Screen::Size(), 2)));
    EXPECT_LT(camera.WorldToScreen({0, 0, -1}).z, 0);
    // A point at depth 0 cannot be divided by its depth; it gives the centre instead.
    EXPECT_THAT(camera.WorldToViewport({1, 1, 0}), IsNearPoint(Vec3(0.5f, 0.5f, 0)));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstRunningOneSoMarked)
{
    LoadObjects(R"(
        Menu: {components: {Camera: {}}}
        Level: {components: {Camera: {main: true}}})");
    EXPECT_EQ(Camera::Main(), Find<Camera>("Level"));
    Find("Level")->SetActive(false);
    // The Menu camera still runs, but unmarked it does not step in.
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace nightjar
