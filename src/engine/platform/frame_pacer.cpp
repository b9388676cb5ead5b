#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace nightjar {

float FramePacer::WaitForFrame(int framesPerSecond)
{
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps oversleeping from lowering the rate; a late frame is
        // not made up for with hurried ones.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace nightjar
