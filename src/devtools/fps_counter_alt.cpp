/*
 * Keeps a short and a long sliding window of real frame times and, every few frames, writes both
 * averages to a text as "short(long)". OnFrame fills the windows first, so a refresh includes the
 * current frame.
 */
#include "devtools/fps_counter_alt.h"

#include "engine/content/type.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

#include <cmath>
#include <numeric>

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(FpsCounterAlt);

void FpsCounterAlt::Describe(Type<FpsCounterAlt>& type)
{
    type.Field("framesBufferLong", &FpsCounterAlt::framesBufferLong);
    type.Field("framesBufferShort", &FpsCounterAlt::framesBufferShort);
    type.Field("updateEvery", &FpsCounterAlt::updateEvery);
    type.Field("counter", &FpsCounterAlt::counter).Required();
}

float FpsCounterAlt::Average(const std::deque<float>& frames)
{
    const float seconds = std::accumulate(frames.begin(), frames.end(), 0.0f);
    // Frames over their total time, not a mean of single rates: five frames of 0.02 s give 5 / 0.1
    // = 50. An empty window gives 0 instead of dividing by zero.
    return seconds > 0 ? static_cast<float>(frames.size()) / seconds : 0;
}

std::string FpsCounterAlt::Shown(float framesPerSecond)
{
    const long rounded = std::lround(framesPerSecond);
    return rounded == 0 ? std::string() : std::to_string(rounded);
}

void FpsCounterAlt::Append(std::deque<float>& frames, float frameTime, int limit)
{
    frames.push_back(frameTime);
    while (static_cast<int>(frames.size()) > limit) {
        frames.pop_front();
    }
}

void FpsCounterAlt::OnFrame()
{
    Append(framesLong, Time::RealDelta(), framesBufferLong);
    Append(framesShort, Time::RealDelta(), framesBufferShort);
    if (updatesLeft <= 0) {
        counter->SetText(fmt::format("{}({})", Shown(Average(framesShort)), Shown(Average(framesLong))));
        updatesLeft = updateEvery;
    }
    // Runs on the refreshing frame too, so with updateEvery at 3 the text changes on frames 1, 4
    // and 7.
    --updatesLeft;
}

}  // namespace nightjar
