#pragma once

#include "engine/animation/animations.h"
#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane/plane_physics.h"
#include "engine/platform/screen.h"
#include "engine/render/debug_lines.h"
#include "engine/render/rendering.h"
#include "engine/routines/routines.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

#include <filesystem>

namespace nightjar {

struct EngineOptions {
    /// Searched as one tree; a later folder's file hides an earlier one's.
    std::vector<std::filesystem::path> contentFolders;
    std::uint64_t seed = 1;
    SoundOutput soundOutput = SoundOutput::None;
};

/// Owns the engine's services and runs the frame. There is one at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that took `realSeconds`.
    void Frame(float realSeconds);

private:
    void RunPhysicsSteps();

    // Members are destroyed last to first: objects go before assets, and both before the services they use.
    Time time;
    Random random;
    Screen screen;
    Rendering rendering;
    DebugLines debugLines;
    Audio audio;
    Physics physics;
    PlanePhysics planePhysics;
    Navigation navigation;

    Content content;
    World world;
    Scenes scenes;
    Routines routines;
    Tweens tweens;
    Animations animations;
    Particles particles;
};

}  // namespace nightjar
