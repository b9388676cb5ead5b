/*
 * Times the engine's handling of many small objects, first as frames over a standing crowd, then
 * as a cycle of creation and unloading. Both benchmarks start an engine, register the walker
 * template through `LoadWalker` and make copies of it. `BenchWalker` supplies the work done in
 * each frame.
 */
#include "engine/engine.h"

#include <benchmark/benchmark.h>

namespace nightjar {
namespace {

constexpr float kFrame = 1.0f / 90;

/// A typical small component: a reference, a frame step that moves something, and a routine that mostly waits.
class BenchWalker : public Component {
public:
    static void Describe(Type<BenchWalker>& type)
    {
        // The names given here are the keys that the template in `LoadWalker` uses.
        type.Field("head", &BenchWalker::head);
        type.Field("speed", &BenchWalker::speed);
    }

private:
    void OnStart() override { StartRoutine(Pace()); }

    void OnFrame() override
    {
        GetTransform().Move(kForward * speed * Time::Delta());
        // The head hangs two levels below the object just moved, so its position changes with
        // every step.
        benchmark::DoNotOptimize(head->Position());
    }

    Routine Pace()
    {
        // Never ends by itself. With the template's speed of 2, a walker goes about 2 m forward,
        // then 2 m back.
        while (true) {
            co_await Seconds(1);
            speed = -speed;
        }
    }

    Ref<Transform> head;
    float speed = 1;
};

NIGHTJAR_CLASS(BenchWalker);

// Needs a living `Engine`, so callers construct one first.
Ref<Object> LoadWalker()
{
    Content::AddFile("walker.yaml", R"(
components:
  BenchWalker: {head: ./Body/Head, speed: 2}
children:
  Body:
    children: {Head: {position: [0, 1.6, 0]}, ArmL: {}, ArmR: {}, LegL: {}, LegR: {}}
)");
    return Content::Load<Object>("walker");
}

void FrameOfManyComponents(benchmark::State& state)
{
    Engine engine({});
    const Ref<Object> walker = LoadWalker();
    for (int made = 0; made < state.range(); ++made) {
        Instantiate(walker);
    }
    for ([[maybe_unused]] auto iteration : state) {
        engine.Frame(kFrame);
    }
    // Makes the rate count walkers rather than frames: 50 iterations over 1000 walkers are 50,000
    // items.
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(FrameOfManyComponents)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// The whole life of a hundred copies of a seven-object template, up to the load that frees them.
void InstantiateAndUnload(benchmark::State& state)
{
    constexpr int kCopies = 100;
    Engine engine({});
    Content::AddFile("scenes/empty.yaml", "objects: {}");
    const Ref<Object> walker = LoadWalker();
    for ([[maybe_unused]] auto iteration : state) {
        for (int made = 0; made < kCopies; ++made) {
            Instantiate(walker);
        }
        // Only asks for the empty scene. The frame that follows carries out the load, so it must
        // stay inside the timed loop.
        Scenes::Load("empty");
        engine.Frame(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kCopies);
}
BENCHMARK(InstantiateAndUnload)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nightjar
