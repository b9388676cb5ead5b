#pragma once

#include <chrono>

namespace nightjar {

/// Holds the main loop to a frame rate, and measures how long each frame took.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one. A rate of 0 or less is no cap.
    float WaitForFrame(int framesPerSecond);

    /// Forgets the time since the last frame, after a stretch in which the game stood still.
    void Restart() { due = lastFrame = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace nightjar
