#pragma once

#include "engine/animation/animations.h"
#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane/plane_physics.h"
#include "engine/platform/device.h"
#include "engine/platform/program.h"
#include "engine/platform/screen.h"
#include "engine/platform/simulated_device.h"
#include "engine/prefs/preferences.h"
#include "engine/render/debug_lines.h"
#include "engine/render/rendering.h"
#include "engine/routines/routines.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/interface.h"

#include <filesystem>

namespace nightjar {

struct EngineOptions {
    /// Searched as one tree; a later folder's file hides an earlier one's.
    std::vector<std::filesystem::path> contentFolders;
    std::uint64_t seed = 1;
    SoundOutput soundOutput = SoundOutput::None;
    /// Where the save is kept. With none, preferences last only as long as the engine.
    std::filesystem::path dataFolder;
    /// Must outlive the engine. With none, the device is a simulated one.
    DeviceBackend* device = nullptr;
};

/// Owns the engine's services and runs the frame. There is one at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that took `realSeconds`.
    void Frame(float realSeconds);

protected:
    /// Destroys every object, for a derived class whose members the destroy steps need. Harmless a second time.
    void Shutdown() { scenes.Shutdown(); }

private:
    void RunPhysicsSteps();

    // Members are destroyed last to first: objects go before assets, and both before the services they use.
    Time time;
    Random random;
    Program program;
    SimulatedDevice simulatedDevice;
    Device device;
    Preferences preferences;
    Input input;
    Screen screen;
    Rendering rendering;
    Interface interface;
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
