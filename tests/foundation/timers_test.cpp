/*
 * Drives timers, cooldowns and singletons with frames of a fixed length and counts the calls that
 * come back. The fixture loads a scene with the timer component, Count adds a timer that raises a
 * shared counter, and Step advances the engine. Since the frame length is a power of two, delays
 * given as multiples of it can be met exactly, which lets the tests tell "at the delay" from
 * "after it".
 */
#include "foundation/singletons/dont_use_this_singleton.h"
#include "foundation/timers/cooldown.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Survivor : public DontUseThisSingleton<Survivor> {};
NIGHTJAR_CLASS(Survivor);

class Timers : public EngineTest {
protected:
    static constexpr float kQuarter = 0.0625f;  // a frame length whose sums are exact

    Timers() { LoadObjects("Timer: {components: {SingletonTimer: {}}}"); }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine->Frame(kQuarter);
        }
    }

    TimerHandle Count(float delay, bool looped = false)
    {
        return SingletonTimer::AddTimer(delay, [this] { ++fired; }, looped);
    }

    int fired = 0;
};

TEST_F(Timers, FireOnceStrictlyAfterTheirDelay)
{
    const TimerHandle timer = Count(4 * kQuarter);
    // After four frames the elapsed time equals the delay, which is not enough. The fifth frame
    // goes past it.
    Step(4);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer->timer, timer->time);
    Step();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer->finished);
    Step(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, StandStillInAPauseUnlessUnscaled)
{
    Time::SetScale(0);
    Count(0);
    Step(3);
    EXPECT_EQ(fired, 0);

    // Loading replaces the scene and its timer component, so the count of 1 below comes from the
    // new timer alone.
    LoadObjects("Timer: {components: {SingletonTimer: {unscaled: true}}}");
    Count(0);
    Step();
    EXPECT_EQ(fired, 1) << "the first timer ended with its scene";
}

TEST_F(Timers, ALoopDropsItsOvershoot)
{
    Count(1.5f * kQuarter, true);
    Step(6);
    // The delay of 1.5 frames is passed in the second frame and counting restarts at zero, so
    // calls come in frames 2, 4 and 6.
    EXPECT_EQ(fired, 3);
}

TEST_F(Timers, OnlyFinishedTimersGiveUpTheirSlots)
{
    const TimerHandle disabled = Count(0);
    const TimerHandle spent = Count(0);
    disabled.Disable();
    Step();
    // The new timer takes over the finished one's slot, after which the old handle finds nothing.
    // The disabled timer keeps its slot although its delay is over.
    Count(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(SingletonTimer::FindTimer(disabled));
    EXPECT_FALSE(SingletonTimer::FindTimer(spent));
}

TEST_F(Timers, ACallbackMayAddTimersOrFaultWithoutHarmToOthers)
{
    std::vector<std::string> calls;
    // The name is read after two timers were added, one of them into this callback's own slot, so
    // the running callback and its captures must outlive that. Forty characters don't fit a usual
    // short-string buffer, so the text lies on the heap.
    SingletonTimer::AddTimer(0, [&calls, name = std::string(40, 'a')] {
        SingletonTimer::AddTimer(0, [&calls] { calls.emplace_back("in my slot"); });
        SingletonTimer::AddTimer(0, [&calls] { calls.emplace_back("appended"); });
        calls.push_back(name.substr(0, 1));
    });
    // An empty handle makes this callback fault, and the timer appended behind it must still run
    // in the same frame.
    SingletonTimer::AddTimer(0, [] { TimerHandle()->Reset(); });
    Step();
    EXPECT_THAT(calls, ElementsAre("a", "appended"));
    EXPECT_THAT(TakeFaults(), SizeIs(1));
    Step();
    EXPECT_EQ(calls.back(), "in my slot");
}

TEST_F(Timers, OutliveTheirOwnerButCanBeFinishedByIt)
{
    const Ref<Component> destroyed = Object::Create("Destroyed")->GetTransform();
    const Ref<Component> careful = Object::Create("Careful")->GetTransform();
    SingletonTimer::AddTimer(kQuarter, [this] { fired += 1; }, false, 0, destroyed);
    SingletonTimer::AddTimer(kQuarter, [this] { fired += 10; }, false, 0, careful);
    Destroy(destroyed->GetObject());
    SingletonTimer::FinishMyTimers(careful);
    SingletonTimer::FinishMyTimers(nullptr);
    Step(2);
    // The callbacks add 1 and 10, so the sum tells which of them ran: the one whose owner was
    // destroyed.
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, ACooldownRestartsPausesAndCancels)
{
    Cooldown cooldown(4 * kQuarter, nullptr, false);
    Step(3);
    cooldown.Set();
    Step(2);
    cooldown.Stop();
    Step(9);
    // Set threw away the first three frames. Two of four had passed at the stop, and the nine
    // frames after it don't count.
    EXPECT_EQ(cooldown.GetReadiness(), 0.5f);
    cooldown.Unstop();
    Step(3);
    EXPECT_TRUE(cooldown.Ready());

    cooldown.Set();
    cooldown.Cancel();
    Step(9);
    EXPECT_FALSE(cooldown.Ready());
    // A cancelled cooldown isn't ready, yet its readiness reads as full, so the two can't stand in
    // for each other.
    EXPECT_EQ(cooldown.GetReadiness(), 1);
}

using Singletons = EngineTest;

TEST_F(Singletons, TheOneEnabledLastIsTheInstance)
{
    LoadObjects(R"(
        First: {components: {SingletonTimer: {}}}
        Second: {components: {SingletonTimer: {}}}
    )");
    EXPECT_EQ(SingletonTimer::Instance(), Find<SingletonTimer>("Second"));
    Find("First")->SetActive(false);
    // Enabling again counts as the latest enabling, so the instance moves back to the first.
    Find("First")->SetActive(true);
    EXPECT_EQ(SingletonTimer::Instance(), Find<SingletonTimer>("First"));
}

TEST_F(Singletons, ASurvivorIsMadeOnDemandAndLaterCopiesGo)
{
    const Ref<Survivor> made = Survivor::Instance();
    EXPECT_EQ(made->GetObject().Name(), "Survivor");
    LoadObjects("Copy: {components: {Survivor: {}}}");
    EXPECT_FALSE(Find("Copy"));
    EXPECT_TRUE(made && Survivor::IsInstance(made));
}

}  // namespace
}  // namespace nightjar
