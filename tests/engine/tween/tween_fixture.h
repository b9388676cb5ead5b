#pragma once

#include "engine/base/log.h"
#include "engine/tween/tweens.h"

#include <gmock/gmock.h>

namespace nightjar {

/// Tweens without an engine, on targets that are only a number.
class TweenFixture : public testing::Test, public Tracked {
protected:
    struct Dial : Tracked {
        float value = 0;

        using Tracked::Retire;

        Tween TurnTo(float to, float seconds)
        {
            return TweenValue(
                       this, [this] { return value; }, [this](float next) { value = next; }, to, seconds)
                .SetEase(Ease::Linear);
        }
    };

    TweenFixture()
    {
        Log::EventWritten().Add(this, [this](const LogEntry& entry) { faults += entry.severity == Severity::Fault; });
    }

    ~TweenFixture() override { EXPECT_EQ(faults, expectedFaults); }

    void Step(float seconds) { tweens.Update(seconds, seconds); }

    /// A callback that adds a letter to `calls`.
    Tween::Callback Note(char letter)
    {
        return [this, letter] { calls += letter; };
    }

    Tweens tweens;
    Dial dial;
    Dial other;
    std::string calls;
    int faults = 0;
    int expectedFaults = 0;
};

}  // namespace nightjar
