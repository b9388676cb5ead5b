/*
 * Checks small helpers: sorting, text conversion, waiting routines, delayed calls and copying of
 * components. The sorting and conversion tests are plain functions without an engine, while the
 * others use the fixture because routines and components need objects and frames. Waits are judged
 * by a story string to which each callback adds its mark, so both the order and the moment of the
 * calls can be compared.
 */
#include "engine/physics/collider.h"
#include "foundation/collections/sorting.h"
#include "foundation/scene/components_extensions.h"
#include "foundation/text/string_ext.h"
#include "foundation/timers/frame_delay.h"
#include "foundation/timers/wait_routines.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using Utilities = EngineTest;

TEST(Sorting, KeepsEqualItemsInOrderAndAHeapIsUsedUp)
{
    const auto byTens = [](int a, int b) { return a / 10 < b / 10; };
    // Integer division makes 13 and 11 equal, and 25 and 21 too, so each pair must stay in its
    // first order.
    EXPECT_THAT(LinqExtensions::SortBy(List<int>{25, 13, 21, 11, 2}, byTens), ElementsAre(2, 13, 11, 25, 21));
    // The last argument doesn't turn the order round: the result still ascends.
    EXPECT_THAT(LinqExtensions::SortBy(List<int>{30, 10, 20}, byTens, true), ElementsAre(10, 20, 30));
    EXPECT_THAT(LinqExtensions::SortBy(List<int>(), byTens), ElementsAre());

    SortingHeap<int> heap({3, 1, 2}, std::less());
    List<int> walked;
    for (const int item : heap) {
        walked.push_back(item);
    }
    EXPECT_THAT(walked, ElementsAre(1, 2, 3));
    // Walking the heap takes its items out, so a second walk finds nothing until Reset brings them
    // back.
    EXPECT_TRUE(heap.begin() == heap.end()) << "used up";
    heap.Reset();
    EXPECT_EQ(*heap.begin(), 1);
}

TEST(Sorting, ALongListIsSortedByTheQuickerWay)
{
    // The lengths lie on both sides of the limit where the method of sorting changes, so an error
    // at the switch itself would show.
    for (const int count : {LinqExtensions::MaxBubbleSortSize, LinqExtensions::MaxBubbleSortSize + 1, 1000}) {
        SCOPED_TRACE(count);
        List<std::pair<int, int>> items;
        for (int i = 0; i < count; ++i) {
            items.emplace_back((i * 7919) % 13, i);  // many equal keys, out of order
        }
        const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
        const List<std::pair<int, int>> sorted = LinqExtensions::SortBy(items, byKey);
        EXPECT_TRUE(std::ranges::is_sorted(sorted, byKey));
        EXPECT_TRUE(std::ranges::is_permutation(sorted, items));
        if (count <= LinqExtensions::MaxBubbleSortSize) {
            // The second member is the starting index and pairs compare by it when keys are equal,
            // so a fully sorted list proves stability. Longer lists aren't held to this.
            EXPECT_TRUE(std::ranges::is_sorted(sorted)) << "equal keys keep their order";
        }
        const auto descending = LinqExtensions::SortInternal(items, byKey, false, true);
        EXPECT_TRUE(std::ranges::is_sorted(descending | std::views::reverse, byKey));
    }
}

TEST(TextConversion, TakesTheWholeTextOrGivesTheDefault)
{
    int number = 9;
    bool flag = false;
    EXPECT_FALSE(StringExt::TryConvert("1.5", number));
    // A failed conversion overwrites the 9 with 0 and doesn't leave the old value.
    EXPECT_EQ(number, 0);
    // Surrounding white space, even a carriage return, and upper case are accepted.
    EXPECT_TRUE(StringExt::TryConvert(" -12\r", number) && StringExt::TryConvert("TRUE", flag));
    EXPECT_EQ(number, -12);
    EXPECT_TRUE(flag);
}

TEST_F(Utilities, WaitsCallBackAtOnceOrOnTime)
{
    Component& host = Object::Create("Host")->GetTransform();
    std::string story;
    const auto note = [&](char mark) { return [&story, mark] { story += mark; }; };

    host.StartRoutine(WaitRoutines::WaitSecs(0.001f, note('a')));
    host.StartRoutine(WaitRoutines::WaitNFrames(0, note('b')));
    host.StartRoutine(WaitRoutines::WaitUntil([] { return true; }, note('c'), note('!'), 1));
    host.StartRoutine(WaitRoutines::WaitOneFrame(note('d')));
    host.StartRoutine(WaitRoutines::WaitUntil([] { return false; }, note('!'), note('e'), 0.5f));
    host.StartRoutine(WaitRoutines::WaitSecs(2, note('.'), note('f')));
    host.StartRoutine(WaitRoutines::WaitSecs(1, nullptr));
    // A tiny wait, zero frames and a condition that already holds call back while the routine is
    // being started, before a frame has run.
    EXPECT_EQ(story, "abc");
    RunFor(2.1f);
    // The one-frame wait adds d, the hopeless wait times out with e after half a second, and the
    // two-second wait adds a dot per second before f. An exclamation mark would show that a wrong
    // callback ran.
    EXPECT_EQ(story, "abcde..f");
}

TEST_F(Utilities, ADelayedCallThatFailsIsStillAFault)
{
    SceneObjectExtensions::InvokeWithFrameDelay(Object::Create("Host")->GetTransform(), [] { throw Fault("oh"); });
    // Nothing has been thrown yet, because the call waits for the next frame.
    EXPECT_THAT(TakeFaults(), ElementsAre());
    RunFrames();
    EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
}

TEST_F(Utilities, AComponentsCopyLeavesOutInheritedFields)
{
    LoadObjects("{From: {components: {BoxCollider: {size: 3, trigger: true}}}, To: {}}");
    const Ref<BoxCollider> copy = ComponentsExtensions::AddComponent(*Find("To"), *Find<BoxCollider>("From"));
    EXPECT_EQ(copy->Size(), Vec3(3));
    // The size belongs to BoxCollider itself, but the trigger flag comes from its base class and
    // keeps its default.
    EXPECT_FALSE(copy->IsTrigger());
    // A source of another type can't be copied from, which gives an empty result and no fault.
    EXPECT_FALSE(ComponentsExtensions::GetCopyOf(*copy, copy->GetTransform()));
}

}  // namespace
}  // namespace nightjar
