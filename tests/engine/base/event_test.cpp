/*
 * Checks what events, references and lists promise when things change underneath them: handlers
 * added, removed or freed during a raise, slots used again, and indexes out of range.
 */
#include "engine/base/event.h"
#include "engine/base/list.h"

#include <gmock/gmock.h>

namespace nightjar {
namespace {

// Adding and doubling do not commute, so the total tells which handlers ran and in which order.
struct Listener : Tracked {
    void Count(int amount) { total += amount; }
    void Double() { total *= 2; }

    int total = 0;
};

TEST(EventTest, RaisesTheHandlersThatWereThereWhenItBegan)
{
    Event<> event;
    std::string heard;
    Subscription second{};
    Subscription first{};
    // Removing itself first keeps the nested raise from recursing without end. That raise reaches
    // the new `c`, while `b`, though removed, still runs in the outer raise, which gives "acb".
    first = event.AddUnowned([&] {
        heard += 'a';
        event.Remove(first);
        event.Remove(second);
        event.AddUnowned([&] { heard += 'c'; });
        event.Raise();
    });
    second = event.AddUnowned([&] { heard += 'b'; });

    event.Raise();
    EXPECT_EQ(heard, "acb");
    event.Raise();
    EXPECT_EQ(heard, "acbc");
}

TEST(EventTest, RemovingAMethodTakesBackOnlyItsLatestAdd)
{
    Event<int> event;
    Listener listener;
    Listener other;
    event.Add(&listener, &Listener::Count);
    event.Add(&listener, &Listener::Double);
    event.Add(&listener, &Listener::Count);
    event.Add(&other, &Listener::Count);

    event.Remove(&listener, &Listener::Count);
    event.Raise(3);

    // With the last `Count` gone, (0 + 3) * 2 = 6; losing the first one instead would give 0 * 2 +
    // 3 = 3.
    EXPECT_EQ(listener.total, 6);
    EXPECT_EQ(other.total, 3);
}

TEST(EventTest, SurvivesAHandlerThatFreesALaterOwnerAndTheEventItself)
{
    auto event = std::make_unique<Event<>>();
    auto owner = std::make_unique<Listener>();
    // Added first so that it runs first, and ends the event in the middle of its own raise.
    event->AddUnowned([&] {
        owner.reset();
        event.reset();
    });
    event->Add(owner.get(), [] { ADD_FAILURE() << "called after its owner ended"; });
    event->Raise();
}

TEST(RefTest, StaysNoneWhenItsTargetsSlotIsUsedAgain)
{
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = first.get();
    first.reset();
    Listener second;

    // Makes sure the slot really was used again, without which the checks below would prove
    // little.
    EXPECT_EQ(second.GetIdentity().slot, ref.GetIdentity().slot);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_NE(ref, &second);
    EXPECT_THROW(ref->Double(), Fault);
}

TEST(ListTest, ABadIndexIsAFault)
{
    List<int> list{7};
    EXPECT_THROW(list[-1], Fault);
    EXPECT_THROW(list[1], Fault);
    list.RemoveAt(0);
    EXPECT_THROW(list.back(), Fault);
}

}  // namespace
}  // namespace nightjar
