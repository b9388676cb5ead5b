#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

/// Each is also the index of a quality level.
enum class BenchmarkResult { Low, Medium, High };

/// Measures how fast this device draws the scene round it, which is as heavy as a busy level.
class BenchmarkScene : public SingletonMono<BenchmarkScene> {
public:
    struct FPSSample {
        float fps = 0;
    };

    static constexpr float BENCHMARK_TIME = 2;  // seconds
    static constexpr float FPS_LOW = 30;
    static constexpr float FPS_MEDIUM = 45;

    /// Lifts the frame-rate cap, and leaves it lifted for the first level to set.
    void RunBenchmark(std::function<void(BenchmarkResult)> onComplete);

private:
    Routine Measure(std::function<void(BenchmarkResult)> onComplete);
    BenchmarkResult Verdict() const;

    List<FPSSample> samples;
};

}  // namespace nightjar
