#pragma once

#include "app/game.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/system_device.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"

#include <optional>

namespace nightjar {

/// The game in a real window, on the real clock.
class MainLoop : public Tracked {
public:
    MainLoop(EngineOptions options, const std::filesystem::path& publisherFile);

    /// Plays until the player quits, or until content turns out to be broken.
    void Run();

private:
    void ShowNotices();

    Window window{{}};
    SystemDevice device;
    std::vector<std::string> notices;
    std::optional<Game> game;
    Graphics graphics;
    FramePacer pacer;
};

}  // namespace nightjar
