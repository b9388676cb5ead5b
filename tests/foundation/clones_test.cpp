/*
 * Checks how GenerateMe gives each object its own copies of shared assets, and how variable
 * changers and approximators compute their values. The constructor writes the assets and a counter
 * object to content and loads that object twice, as A and B. Most checks then compare which
 * variable a changer refers to, reached through Counter. The underscore at the start of an asset's
 * name marks it for copying.
 */
#include "foundation/triggers/trigger.h"
#include "foundation/variables/approximators.h"
#include "foundation/variables/generate_me.h"
#include "foundation/variables/variable_changer.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

class Clones : public EngineTest {
protected:
    Clones()
    {
        AddFile("test/c", R"(
            assets:
              _Hits: {class: IntegerVariable}
              Total: {class: IntegerVariable}
              _Hit: {class: SimpleTrigger}
              Share: {class: FloatVariable}
              Blend: {class: ApproximatorFloat, a: 0, b: 10, t: test/c/Share}
        )");
        AddFile("test/counter", R"(
            components:
              GenerateMe: {}
              VariableChanger: {variable: test/c/_Hits, max: 3, cycled: true}
              TriggerOnAnimationEvent: {triggers: [test/c/_Hit]}
            children:
              Own: {components: {VariableChanger: {variable: test/c/_Hits}}}
              Shared: {components: {VariableChanger: {variable: test/c/Total}}}
        )");
        LoadObjects("{A: {use: test/counter}, B: {use: test/counter}}");
    }

    // This returns the changer's own reference, so a test can write its constant through it.
    static IntegerReference& Counter(std::string_view path) { return Find<VariableChanger>(path)->variable; }
};

TEST_F(Clones, EachOwnerGetsOneCopyOfEachMarkedAsset)
{
    EXPECT_EQ(Counter("A").variable->Name(), "_Hits [A]");
    // Own has no GenerateMe, so it uses the copies of the object above it. Total is unmarked and
    // stays common to A and B.
    EXPECT_EQ(Counter("A").variable, Counter("A/Own").variable);
    EXPECT_NE(Counter("A").variable, Counter("B").variable);
    EXPECT_EQ(Counter("A/Shared").variable, Counter("B/Shared").variable);

    const Ref<SimpleTrigger> own =
        Find<GenerateMe>("A")->GetClone(Content::Load<SimpleTrigger>("test/c/_Hit")).As<SimpleTrigger>();
    // The raiser is the component listed last, TriggerOnAnimationEvent. Calling its method by name
    // must set off A's copy of the trigger, which then names A as its author.
    const Ref<Component> raiser = Find("A")->Components().back();
    raiser->GetClass().FindMethod("Activate")->Call(*raiser, 0);
    EXPECT_EQ(own->AuthorGO(), Find("A"));
}

TEST_F(Clones, ALinkedObjectSharesTheCopiesAndTheirConstants)
{
    const Ref<Object> original = Content::Load<Object>("test/counter");
    // The copy has to start inactive: the link must be in place before it wakes, or it would get
    // variables of its own instead of A's.
    original->SetActive(false);
    const Ref<Object> linked = Instantiate(original);
    GenerateMe& owner = *Find<GenerateMe>("A");
    owner.AddAsExternalConnection(*linked->Get<GenerateMe>());
    linked->SetActive(true);
    EXPECT_EQ(Counter("counter/Own").variable, Counter("A").variable);

    Counter("A").constantValue = 8;
    // The constant travels to references that share the copied variable. Shared refers to Total,
    // so it keeps 0.
    owner.PropagateData(Counter("A"));
    EXPECT_EQ(Counter("counter/Own").constantValue, 8);
    EXPECT_EQ(Counter("A/Shared").constantValue, 0);
    EXPECT_EQ(owner.FindTrend(Counter("A")).Get(), &Counter("counter/Own"));
}

TEST_F(Clones, AChangerWrapsUpBeforeItsMaximumButDownToIt)
{
    VariableChanger& changer = *Find<VariableChanger>("A");
    std::string values;
    // Counting up goes 1, 2 and then to 0 in place of 3, while counting down from 0 goes to 3
    // itself and then to 2.
    for (const char step : std::string_view("+++--")) {
        step == '+' ? changer.Increase() : changer.Decrease();
        values += std::to_string(changer.variable);
    }
    EXPECT_EQ(values, "12032");
}

TEST_F(Clones, AnApproximatorFollowsOnlyItsParameter)
{
    ApproximatorFloat& blend = *Content::Load<ApproximatorFloat>("test/c/Blend");
    FloatVariable& share = *Content::Load<FloatVariable>("test/c/Share");
    share.SetValue(0.25f);
    // Changing b alone recomputes nothing, so the value is still a quarter of the old 10. The next
    // change of the share picks up the 20 and is limited to 1, which gives exactly b.
    blend.b.SetValue(20);
    EXPECT_FLOAT_EQ(blend.Value(), 2.5f);
    share.SetValue(3);
    EXPECT_FLOAT_EQ(blend.Value(), 20);
}

}  // namespace
}  // namespace nightjar
