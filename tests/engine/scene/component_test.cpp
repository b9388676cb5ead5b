/*
 * Tests a small but complete component, from its content fields through a timed routine to its
 * event. Press starts Spring, which lowers the plate, waits and raises it again; the test then
 * does the same with a copy to show that plate, timing and event are its own.
 */
#include "support/engine_test.h"

namespace nightjar {
namespace {

constexpr float kSinkDepth = 0.1f;  // metres

/// Sinks when it is pressed and springs back a moment later; a second press starts the wait again.
class Plunger : public Component {
public:
    Event<> EventSprung;

    static void Describe(Type<Plunger>& type);

    void Press();

private:
    Routine Spring();

    Ref<Transform> plate;
    float springDelay = 0.4f;  // seconds
    RoutineHandle springing;
};

NIGHTJAR_CLASS(Plunger);

void Plunger::Describe(Type<Plunger>& type)
{
    type.Field("plate", &Plunger::plate).Required();
    type.Field("springDelay", &Plunger::springDelay);
}

void Plunger::Press()
{
    // Without this, an earlier press's wait would run on and raise the plate too soon. On the
    // first press the handle is still empty, and stopping it does no harm.
    springing.Stop();
    springing = StartRoutine(Spring());
}

Routine Plunger::Spring()
{
    plate->TweenLocalY(-kSinkDepth, springDelay).SetEase(Ease::OutBack);
    co_await Seconds(springDelay);
    // This tween isn't awaited, so the event is raised as the plate starts back up and not when it
    // arrives.
    plate->TweenLocalY(0, springDelay);
    EventSprung.Raise();
}

class ComponentTest : public EngineTest {};

TEST_F(ComponentTest, AShortComponentIsFilledByContentAndCopiedWithItsOwnParts)
{
    AddFile("test/plunger", "components: {Plunger: {plate: ./Plate, springDelay: 0.5}}\nchildren: {Plate: }");
    LoadObjects("Plunger: {use: test/plunger}");
    const Ref<Plunger> original = Find<Plunger>("Plunger");
    const Ref<Transform> plate = original->GetTransform().Find("Plate");
    int sprung = 0;
    original->EventSprung.Add(this, [&] { ++sprung; });
    const Ref<Plunger> copy = Instantiate(original);
    const Ref<Transform> copiedPlate = copy->GetTransform().Find("Plate");

    original->Press();
    // 0.45 seconds lie between the default delay of 0.4 and the 0.5 from content, so a field left
    // unfilled would show here.
    RunFor(0.45f);
    EXPECT_EQ(sprung, 0) << "the delay comes from content";
    EXPECT_LT(plate->LocalPosition().y, -kSinkDepth / 2);
    RunFor(0.1f);
    EXPECT_EQ(sprung, 1);
    RunFor(1);
    EXPECT_EQ(plate->LocalPosition().y, 0);

    copy->Press();
    RunFor(0.25f);
    EXPECT_LT(copiedPlate->LocalPosition().y, -kSinkDepth / 2);
    EXPECT_EQ(plate->LocalPosition().y, 0);
    RunFor(0.5f);
    EXPECT_EQ(sprung, 1) << "the copy took no subscription";
}

}  // namespace
}  // namespace nightjar
