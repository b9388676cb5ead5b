/*
 * Checks helpers that stand between the player's screen and the scene: touches, taps projected
 * onto the ground, number labels, tied transforms, layer masks and shakes. Input tests push an
 * event, run a frame so that it takes effect, and then read the outcome from the helper or from
 * the content assets that a component writes to. The other tests load a scene or call a helper
 * directly and compare exact texts or vectors.
 */
#include "engine/input/input.h"
#include "engine/ui/world_text.h"
#include "foundation/input/input_helper.h"
#include "foundation/scene/layer_extensions.h"
#include "foundation/scene/transform_extended.h"
#include "foundation/shake/shake_transform.h"
#include "foundation/text/value_text.h"
#include "foundation/triggers/trigger.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class ScreenHelpers : public EngineTest {
protected:
    List<Touch> TouchesAfter(const InputEvent& event)
    {
        Input::Push(event);
        RunFrames();
        return InputHelper::GetTouches();
    }
};

TEST_F(ScreenHelpers, TheMouseIsFingerZeroUnlessThereIsARealOne)
{
    using enum TouchPhase;
    const Vec2 start(100, 200);
    const Vec2 end(110, 205);
    EXPECT_THAT(TouchesAfter(MouseEvent{PointerAction::Down, start}), ElementsAre(FieldsAre(0, Began, start, Vec2())));
    TouchesAfter(MouseEvent{PointerAction::Move, end});
    // Reading twice in one frame must give the same movement, so a read may not use it up.
    EXPECT_THAT(InputHelper::GetTouches(), ElementsAre(FieldsAre(0, Moved, end, end - start))) << "for a second reader";
    // An event from another device moves nothing: the held finger keeps its phase, but its
    // movement drops to zero.
    EXPECT_THAT(TouchesAfter(KeyEvent{Key::A}), ElementsAre(FieldsAre(0, Moved, end, Vec2())));
    EXPECT_THAT(TouchesAfter(MouseEvent{PointerAction::Up, end}), ElementsAre(FieldsAre(0, Ended, end, Vec2())));
    EXPECT_THAT(TouchesAfter(KeyEvent{Key::B}), ElementsAre());

    Input::Push(MouseEvent{PointerAction::Down, start});
    // Both presses arrive in the same frame, and the real finger takes the place of the mouse
    // instead of joining it.
    EXPECT_THAT(TouchesAfter(FingerEvent{PointerAction::Down, end}), ElementsAre(FieldsAre(0, Began, end, Vec2())));
}

TEST_F(ScreenHelpers, ATapIsProjectedOntoTheGround)
{
    AddFile("test/tap", "assets: {Began: {class: Vector2Trigger}, Cursor: {class: Vector2Variable}}");
    LoadObjects(R"(
        Eye: {position: [2, 10, 3], rotation: [90, 0, 0], components: {Camera: {main: true}}}
        Floor:
          components:
            BoxCollider: {size: [50, 1, 50]}
            ProjectionClicker: {axis: XZ, planeMask: all, onBegan: test/tap/Began, cursorTarget: test/tap/Cursor}
    )");
    TouchesAfter(FingerEvent{PointerAction::Down, Screen::Size() / 2.0f});
    // The camera looks straight down from above (2, 3), so the middle of the screen lands there in
    // the XZ plane.
    EXPECT_LT(Distance(Content::Load<Vector2Trigger>("test/tap/Began")->Position(), Vec2(2, 3)), 0.01f);
    EXPECT_LT(Distance(Content::Load<Vector2Variable>("test/tap/Cursor")->Value(), Vec2(2, 3)), 0.01f);
}

TEST_F(ScreenHelpers, LabelsShiftCutAndReduceTheirNumbers)
{
    AddFile("test/n", R"(
        assets:
          Seven: {class: IntegerVariable, _defaultValue: 7}
          Big: {class: FloatVariable, _defaultValue: 2590000}
    )");
    LoadObjects(R"(
        Simple:
          components:
            WorldText: {font: kit/fonts/Heavy}
            UIDynamicLabel: {data: test/n/Seven, shift: -1.9, prefix: x, postfix: "!"}
        Complex:
          components:
            WorldText: {font: kit/fonts/Heavy}
            UIDynamicLabel: {labelType: Complex, dataArray: [test/n/Big, test/n/Seven], formatString: "{1} of {0}",
                             precisionPoint: 1, bigNumberReduction: true, steps: [1000, 1000], stepPrefixes: [K, M]}
    )");
    // 7 - 1.9 is 5.1, which would be cut to 5, whereas a shift cut to -1 first gives the 6
    // expected here.
    EXPECT_EQ(Find<WorldText>("Simple")->GetText(), "x6!");
    // 2590000 passes both steps of 1000 and becomes 2.59, which is cut to 2.5 and not rounded to
    // 2.6.
    EXPECT_EQ(Find<WorldText>("Complex")->GetText(), "7 of 2.5M");

    EXPECT_EQ(TruncatedText(12.5f, 0, true), "12");
    EXPECT_EQ(TruncatedText(0.05f, 2, false), "0.05");
    EXPECT_EQ(TruncatedText(2, 2, false), "2");
    EXPECT_EQ(TruncatedText(3.25f, 3, true), "3.250");
    // A negative number that is cut down to zero must lose its minus sign as well.
    EXPECT_EQ(TruncatedText(-0.01f, 1, false), "0");
}

TEST_F(ScreenHelpers, AWorldScaleComesBackFromZero)
{
    LoadObjects(R"(
        Parent:
          scale: [2, 2, 0]
          children:
            Tied: {position: [1, 2, 3], components: {TransformExtended: {updScale: SetGlobal, updPosition: ReadLocal}}}
    )");
    TransformExtended& tie = *Find<TransformExtended>("Tied");
    tie.scale.SetValue(Vec3(0, 6, 6));
    RunFrames();
    // Local scale is world scale divided by the parent's: 6 / 2 gives 3. The parent's z is 0, so
    // there is nothing to divide by and z stays at 1.
    EXPECT_EQ(tie.GetTransform().LocalScale(), Vec3(0, 3, 1));
    tie.scale.SetValue(Vec3(6));
    RunFrames();
    // The x scale was 0 a frame ago, so the new one can't be found by multiplying the old one.
    EXPECT_EQ(tie.GetTransform().LocalScale(), Vec3(3, 3, 1));
    EXPECT_EQ(tie.position.Value(), Vec3(1, 2, 3));
}

TEST_F(ScreenHelpers, AMaskChangesByBitsButIsAskedByLayer)
{
    LayerMask mask;
    LayerExtensions::Activate(mask, 2);
    LayerExtensions::Toggle(mask, "Glass");
    // Activate reads 2 as bits, which is layer 1, while the name stands for a layer number, here
    // 15.
    EXPECT_EQ(mask, LayerMask::Of(1) | LayerMask::Of(15));
    // The same 2 is now a layer number, and layer 2 is off.
    EXPECT_FALSE(LayerExtensions::Includes(mask, 2));
}

TEST_F(ScreenHelpers, AShakeKeepsToItsDirectionAndEndsAtRest)
{
    LoadObjects("Rig: {components: {ShakeTransform: {}}}");
    const Transform& rig = *Find<Transform>("Rig");
    ShakeTransform::AddShakeEvent(1, 10, 0.5f, ShakeTransformEventData().blendOverLifetime, kUp,
                                  ShakeTransformEventData::Target::Directional);
    RunFor(0.1f);
    EXPECT_NE(rig.LocalPosition().y, 0);
    EXPECT_EQ(WithY(rig.LocalPosition(), 0), Vec3());
    RunFor(0.5f);
    // 0.6 seconds have passed of a shake that lasts 0.5, and the rest position must be met
    // exactly, without a remainder.
    EXPECT_EQ(rig.LocalPosition(), Vec3());
}

}  // namespace
}  // namespace nightjar
