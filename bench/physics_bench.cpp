/*
 * Times sight, physics and navigation work on one generated level. Each benchmark builds its own
 * `Level`, whose constructor writes the scene as YAML, registers it as content and loads it.
 * `SightRay`, `BakeOfNavigationMesh` and `PathAcrossTheLevel` time single calls on a scene that
 * stands still, while the `FrameOf` benchmarks time whole engine frames. Setup stays outside the
 * timed loop, but `FrameOfRagdolls` also reloads the level before each batch, with the clock
 * paused.
 */
#include "engine/engine.h"
#include "engine/navigation/mesh/nav_mesh.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/platform/folders.h"
#include "units/perception/field_of_view.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace nightjar {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kGuards = 20;

/// 20 x 50 m: rooms joined by doorways and panes, 120 pieces of furniture, and twenty guards with frozen ragdolls.
class Level {
public:
    Level()
    {
        std::string yaml = "objects:\n  Floor: {layer: Ground, components: {NavSurface: {}, "
                           "BoxCollider: {center: [10, -0.5, 25], size: [20, 1, 50]}}}\n";
        // `count` lives in the lambda and grows with each call, so every box gets a name of its
        // own. Boxes are 2 m high and centred at a height of 1, so they stand on the floor, whose
        // top is at 0.
        auto box = [&, count = 0](std::string_view layer, Vec2 at, Vec2 size, std::string_view more = "") mutable {
            yaml += fmt::format("  Box{}: {{layer: {}, position: [{}, 1, {}], components: {{BoxCollider: "
                                "{{size: [{}, 2, {}]}}, {}}}}}\n",
                                count++, layer, at.x, at.y, size.x, size.y, more);
        };
        box("Wall", {0, 25}, {1, 50});
        box("Wall", {20, 25}, {1, 50});
        // Eleven cross walls, 5 m apart. Along x the wall covers 0 to 8 and 12 to 20 and the pane
        // 10 to 12, which leaves 8 to 10 open as the doorway.
        for (int z = 0; z <= 50; z += 5) {
            box("Wall", {4, z}, {8, 1});
            box("Glass", {11, z}, {2, 0.1f}, "NavObstacle: {}");
            box("Wall", {16, z}, {8, 1});
        }
        for (int i = 0; i < 120; ++i) {
            // Ten rows of twelve, at z = 1, 6 and so on to 46. That keeps furniture clear of the
            // cross walls at multiples of 5 and of the guards' rows at 3, 8 and so on.
            box("Furniture", {Random::Range(1, 20), i % 10 * 5 + 1}, {0.8f, 0.8f});
        }
        for (int i = 0; i < kGuards; ++i) {
            // Two guards to a room, at x = 5 and x = 15. The division drops the remainder before
            // the multiplication: guard 7 stands at x = 5 + 1 * 10 = 15 and z = 3 * 5 + 3 = 18.
            yaml += fmt::format("  Guard{}: {{layer: Character, position: [{}, 0, {}], components: {{NavAgent: {{}}, "
                                "RigidBody: {{lockRotation: true, interpolate: true}}, CapsuleCollider: {{center: "
                                "[0, 0.9, 0], radius: 0.35, height: 1.8, friction: 0}}}}, "
                                "children: {{Figure: {{use: physics/dummy}}}}}}\n",
                                i, 5 + i % 2 * 10, i / 2 * 5 + 3);
        }
        Content::AddFile("scenes/bench.yaml", yaml);
        Load();
    }

    // Loading a scene takes effect in the next frame, so one frame must run before the guards can
    // be found. A second call builds the scene afresh and replaces `guards`, whose old references
    // belong to the scene before.
    void Load()
    {
        Scenes::Load("bench");
        engine.Frame(kFrame);
        guards = Scenes::FindAll<NavAgent>();
    }

    // Declared before `guards`, so it exists before the constructor body adds content, and it
    // outlives the references into its scene.
    Engine engine{{.contentFolders = {FindContentFolder(), FindContentFolder().parent_path() / "tests/content"}}};
    List<Ref<NavAgent>> guards;
};

// A random point at floor height, at least 1 m in from the edges of the floor.
Vec3 Anywhere()
{
    return {Random::Range(1.0f, 19.0f), 0, Random::Range(1.0f, 49.0f)};
}

void SightRay(benchmark::State& state)
{
    const Level level;
    int cast = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The guard is picked before `cast` is raised in the next statement: the first ray leaves
        // guard 0 at 1 degree, the second guard 1 at 2 degrees. As 20 and 359 share no factor, a
        // pairing of guard and angle returns only after 7180 rays.
        const Vec3 eye = level.guards[cast % kGuards]->GetTransform().Position() + kUp * 0.25f;
        const Ray ray(eye, AngleAxis(static_cast<float>(++cast % 359), kUp) * kForward);
        benchmark::DoNotOptimize(Physics::CastRay(ray, 7, LayerMask{1053440}));
    }
}
BENCHMARK(SightRay);

/// With a count of 0 it gives the cost of the rest of the frame.
void FrameOfTurningCones(benchmark::State& state)
{
    Level level;
    Content::AddFile("cone.yaml", "{position: [0, 0.04, 0], components: {MeshRenderer: {}, FieldOfView: "
                                  "{viewMeshFilter: ., obstacleMask: [Wall, Furniture], meshResolution: 0.4}}}");
    FieldOfView::ignorePlayerDistance = true;
    List<Ref<Object>> eyes;
    // Each cone takes its place from a guard, so the argument must not exceed `kGuards`. The eye
    // is an object of its own and does not follow that guard.
    for (int i = 0; i < state.range(); ++i) {
        const Vec3 feet = level.guards[i]->GetTransform().Position();
        Transform& eye = eyes.emplace_back(Object::Create("Eye"))->GetTransform();
        eye.SetPose(feet, AngleAxis(Random::Range(0.0f, 360.0f), kUp));
        Instantiate(Content::Load<FieldOfView>("cone"), {.parent = eye})->Init(7, 60);
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (const Ref<Object>& eye : eyes) {
            // Turning every eye before the frame gives each cone a new view to work out.
            eye->GetTransform().Rotate(kUp);
        }
        level.engine.Frame(kFrame);
    }
}
BENCHMARK(FrameOfTurningCones)->Arg(0)->Arg(kGuards)->Unit(benchmark::kMicrosecond);

void FrameOfPatrollingGuards(benchmark::State& state)
{
    Level level;
    for ([[maybe_unused]] auto iteration : state) {
        for (const Ref<NavAgent>& guard : level.guards) {
            // The direction flips every 120 frames, which is two seconds of game time: frame 119
            // gives 0 and goes right, frame 120 gives 1 and goes left, frame 240 goes right again.
            guard->Get<RigidBody>()->SetVelocity(Time::Frame() / 120 % 2 == 0 ? kRight : kLeft);
        }
        level.engine.Frame(kFrame);
    }
}
BENCHMARK(FrameOfPatrollingGuards)->Unit(benchmark::kMicrosecond);

void FrameOfSearchingGuards(benchmark::State& state)
{
    Level level;
    for ([[maybe_unused]] auto iteration : state) {
        for (const Ref<NavAgent>& guard : level.guards) {
            // Guards arrive at different times, so new searches are spread over the frames. Asking
            // for a destination is part of the measured time.
            if (guard->RemainingDistance() < 0.5f) {
                guard->SetDestination(Anywhere());
            }
        }
        level.engine.Frame(kFrame);
    }
}
BENCHMARK(FrameOfSearchingGuards)->Unit(benchmark::kMicrosecond);

/// The first second after some deaths, or with 1 as the second argument a second once all lie still.
void FrameOfRagdolls(benchmark::State& state)
{
    constexpr int kFrames = 60;
    Level level;
    // Each pass counts as 60 iterations, so the reported time is for one frame. The 600 iterations
    // set below make ten passes, each on a freshly loaded level.
    while (state.KeepRunningBatch(kFrames)) {
        state.PauseTiming();
        level.Load();
        for (int dead = 0; dead < state.range(0); ++dead) {
            for (const Ref<RigidBody>& body : level.guards[dead]->GetAllInChildren<RigidBody>()) {
                // The list includes the guard's own body, told apart by its `NavAgent`. That one
                // turns kinematic and loses its collider, while the bones start to move and
                // collide, so the capsule does not get in their way.
                const bool isBone = !body->Get<NavAgent>();
                body->SetKinematic(!isBone);
                body->Get<Collider>()->SetEnabled(isBone);
                body->SetVelocity(Random::InsideUnitSphere() * 3.0f);
            }
        }
        // With 0 no frame runs here and the fall itself is timed. With 1 the bodies get 600
        // frames, or ten seconds of game time, to settle off the clock.
        for (int frame = 0; frame < state.range(1) * 600; ++frame) {
            level.engine.Frame(kFrame);
        }
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            level.engine.Frame(kFrame);
        }
    }
}
BENCHMARK(FrameOfRagdolls)->Args({1, 0})->Args({6, 0})->Args({20, 1})->Iterations(600)->Unit(benchmark::kMicrosecond);

void BakeOfNavigationMesh(benchmark::State& state)
{
    // Not named again below, but it must stay alive, as it owns the engine and the scene that
    // holds the surface.
    const Level level;
    const Ref<NavSurface> surface = Scenes::Find<NavSurface>();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(surface->Bake());
    }
}
BENCHMARK(BakeOfNavigationMesh)->Unit(benchmark::kMillisecond);

void PathAcrossTheLevel(benchmark::State& state)
{
    const Level level;
    for ([[maybe_unused]] auto iteration : state) {
        // New end points each time average the cost over short and long paths.
        benchmark::DoNotOptimize(Navigation::FindPath(Anywhere(), Anywhere()));
    }
}
BENCHMARK(PathAcrossTheLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nightjar
