#pragma once

#include "engine/scene/component.h"

#include <deque>

namespace nightjar {

class Text;

/// Frames a second, shown as the average of the last few frames and, in brackets, of the last few seconds' worth.
class FpsCounterAlt : public Component {
public:
    static void Describe(Type<FpsCounterAlt>& type);

    /// Frames a second over the frame times in `frames`.
    static float Average(const std::deque<float>& frames);
    /// As a whole number, or nothing when that is 0.
    static std::string Shown(float framesPerSecond);

private:
    void OnFrame() override;
    static void Append(std::deque<float>& frames, float frameTime, int limit);

    int framesBufferLong = 150;
    int framesBufferShort = 5;
    int updateEvery = 3;
    Ref<Text> counter;
    int updatesLeft = 0;
    std::deque<float> framesLong;
    std::deque<float> framesShort;
};

}  // namespace nightjar
