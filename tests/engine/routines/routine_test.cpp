/*
 * Tests when routines, which are coroutines run by a component, go on, stop and fail. Mark and
 * CountFrames leave their traces in `trail` and `count`, and the tests compare these after a known
 * number of frames. StartRoutine runs a routine at once up to its first unmet wait, and the
 * expected counts build on that.
 */
#include "support/engine_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

class RoutineHost : public Component {};

class RoutineTest : public EngineTest {
protected:
    // The parameters are taken by value because the coroutine keeps copies of those for as long as
    // it lives, whereas a reference could outlast the caller's argument.
    Routine Mark(Wait wait, std::string mark)
    {
        co_await wait;
        trail += mark;
    }

    Routine CountFrames()
    {
        while (true) {
            ++count;
            co_await NextFrame();
        }
    }

    Ref<RoutineHost> host = Object::Create("Host")->Add<RoutineHost>();
    std::string trail;
    int count = 0;
};

TEST_F(RoutineTest, EachWaitEndsInItsOwnFrame)
{
    Time::SetScale(0.5f);
    host->StartRoutine(Mark(Until([] { return true; }), "now"));
    host->StartRoutine(Mark(EndOfFrame(), "end"));
    host->StartRoutine(Mark(Seconds(0), "zero"));
    host->StartRoutine(Mark(Seconds(0.02f), "scaled"));
    const RoutineHandle real = host->StartRoutine(Mark(RealSeconds(0.02f), "real"));
    host->StartRoutine(Mark(Until([this] { return count == 2; }), "until"));
    // A coroutine lambda reads its captures from the closure, not from its own frame, so the
    // lambda is handed over uncalled; a closure that died early would leave them dangling.
    host->StartRoutine([&]() -> Routine {
        co_await real;
        co_await Mark(NextFrame(), "inner");
        trail += "outer";
    });

    // Each bar opens a frame. A condition that already holds doesn't wait, so "now" comes before
    // the first bar. At half speed, 0.02 scaled seconds last until the fourth frame and 0.02 real
    // ones until the second; "inner" follows one frame after "real".
    for (; count < 4; ++count) {
        trail += '|';
        RunFrames();
    }
    EXPECT_EQ(trail, "now|zeroend|real|untilinnerouter|scaled");
}

TEST_F(RoutineTest, OneStartedEarlyInAFrameWaitsForTheNextAndTimeScaleZeroStopsOnlyScaledWaits)
{
    Time::SetScale(0);
    Scenes::EventLoaded().Add(this, [this] {
        host->StartRoutine(CountFrames());
        host->StartRoutine(Mark(Seconds(0.001f), "scaled"));
    });
    host->GetObject().SurviveLoads();
    LoadObjects("Empty:");
    // The one count was made inside the loaded event; the remainder of that same frame isn't the
    // next frame yet.
    EXPECT_EQ(count, 1);
    RunFrames(3);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(trail, "");
}

TEST_F(RoutineTest, OutlivesDisablingButNotEvenABriefDeactivation)
{
    const RoutineHandle counting = host->StartRoutine(CountFrames());
    host->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(count, 2);

    host->GetObject().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(CountFrames()).IsRunning());
    host->GetObject().SetActive(true);
    RunFrames();
    // The old routine doesn't resume with its host, and the refused one didn't even run to its
    // first wait, which would have made this 3.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(counting.IsRunning());
    counting.Stop();
}

TEST_F(RoutineTest, OneThatEndsItselfStillRunsToItsNextWaitAndThenFreesItsLocals)
{
    RoutineHandle handle;
    // Destroying the host has to come last, as the other rounds use it again.
    const std::vector<std::function<void()>> endings{
        [&] { handle.Stop(); },
        [&] { host->StopRoutines(); },
        [&] { host->GetObject().SetActive(false); },
        [&] { Destroy(host); },
    };
    for (const auto& end : endings) {
        host->GetObject().SetActive(true);
        trail.clear();
        const auto captured = std::make_shared<int>();
        handle = host->StartRoutine([&, captured]() -> Routine {
            co_await NextFrame();
            end();
            trail += "after";
            co_await Mark(NextFrame(), "never");
        });
        RunFrames(3);
        EXPECT_EQ(trail, "after");
        EXPECT_EQ(captured.use_count(), 1);
    }
}

TEST_F(RoutineTest, AFaultEndsTheRoutineAndThoseAwaitingItInsideButNoOther)
{
    host->StartRoutine([&]() -> Routine {
        co_await [&]() -> Routine {
            co_await NextFrame();
            Ref<Object>()->Name();
        }();
        trail += "outer";
    });
    // The test of the frame number keeps the null reference untouched while Time::Frame() is 0.
    host->StartRoutine(Mark(Until([] { return Time::Frame() > 0 && Ref<Object>()->IsActive(); }), "condition"));
    host->StartRoutine(CountFrames());
    RunFrames(3);

    EXPECT_EQ(trail, "");
    EXPECT_EQ(count, 4);
    const auto blamesTheHost = testing::HasSubstr("a routine of Host:RoutineHost");
    // Three routines end but two faults are reported: the inner routine's fault isn't told again
    // for the one awaiting it.
    EXPECT_THAT(TakeFaults(), ElementsAre(blamesTheHost, blamesTheHost));
}

}  // namespace
}  // namespace nightjar
