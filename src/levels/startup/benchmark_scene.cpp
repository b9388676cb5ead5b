/*
 * Samples the frame rate over a fixed stretch of game time and grades the average, which goes to
 * the caller's callback.
 */
#include "levels/startup/benchmark_scene.h"

#include "engine/content/type.h"
#include "engine/scene/time.h"

namespace nightjar {
namespace {

constexpr int kUncapped = 999;
constexpr std::size_t kExpectedSamples = 1000;

}  // namespace

NIGHTJAR_CLASS(BenchmarkScene);

void BenchmarkScene::RunBenchmark(std::function<void(BenchmarkResult)> onComplete)
{
    Time::SetTargetFrameRate(kUncapped);
    StartRoutine(Measure(std::move(onComplete)));
}

Routine BenchmarkScene::Measure(std::function<void(BenchmarkResult)> onComplete)
{
    samples.clear();
    samples.reserve(kExpectedSamples);
    for (float elapsed = 0; elapsed < BENCHMARK_TIME; elapsed += Time::Delta()) {
        co_await EndOfFrame();
        // A frame without delta would divide by zero. It adds nothing to `elapsed` either, so the
        // loop ends only after at least one sample.
        if (Time::Delta() > 0) {
            samples.push_back({1 / Time::Delta()});
        }
    }
    onComplete(Verdict());
}

BenchmarkResult BenchmarkScene::Verdict() const
{
    double sum = 0;
    for (const FPSSample& sample : samples) {
        sum += sample.fps;
    }
    // The mean of the rates, not frames over time: frames of 10 and 30 ms give (100 + 33.3) / 2 =
    // 66.7.
    const auto average = static_cast<float>(sum / samples.Count());
    if (average < FPS_LOW) {
        return BenchmarkResult::Low;
    }
    return average < FPS_MEDIUM ? BenchmarkResult::Medium : BenchmarkResult::High;
}

}  // namespace nightjar
