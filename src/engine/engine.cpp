/*
 * Wires the engine's services together and fixes their order within a frame. Time and input are
 * brought up to date first, game steps and physics follow, and layout and drawing come after
 * destruction, so they work on the objects that remain.
 */
#include "engine/engine.h"

namespace nightjar {

Engine::Engine(const EngineOptions& options)
    : random(options.seed),
      device(options.device ? *options.device : simulatedDevice),
      preferences(options.dataFolder),
      audio(options.soundOutput),
      content(options.contentFolders),
      particles(options.seed)
{
    Scenes::EventUnloaded().AddUnowned([this] { routines.DropEnded(); });
    Scenes::EventUnloaded().AddUnowned([this] { tweens.LeaveLevel(); });
    Scenes::EventUnloaded().AddUnowned([this] { rendering.LeaveLevel(); });
    Program::EventSuspendedChanged().AddUnowned(&Audio::SetPaused);
}

Engine::~Engine()
{
    // Runs while every member is still alive, since members are destroyed only after this body.
    Shutdown();
}

void Engine::Frame(float realSeconds)
{
    time.BeginFrame(realSeconds);
    debugLines.Expire();
    input.BeginFrame();
    interface.SendEvents();

    scenes.Update();
    world.RunStarts();

    RunPhysicsSteps();

    world.RunFrameSteps();
    routines.Update();
    tweens.Update(Time::Delta(), Time::RealDelta());
    animations.RunAnimators();
    navigation.Update();
    particles.Update();

    world.RunAfterFrameSteps();
    animations.RunSolvers();

    world.RunDestruction();

    interface.LayOut();
    rendering.Draw();
    routines.EndFrame();
    audio.Update();
    preferences.Commit();
}

void Engine::RunPhysicsSteps()
{
    // One frame may hold no physics step or several. Interpolation runs once, after the last of
    // them.
    while (time.NextPhysicsStep()) {
        physics.BeginStep();
        world.RunPhysicsSteps();
        physics.Step();
        planePhysics.Step();
    }
    physics.Interpolate();
}

}  // namespace nightjar
