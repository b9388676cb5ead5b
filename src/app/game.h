#pragma once

#include "engine/engine.h"

namespace nightjar {

/// The engine with all that this game adds to it. The shipped program, the content check, the playtest driver and
/// the game's tests all start from here, so that they run the same game.
class Game final : public Engine {
public:
    explicit Game(const EngineOptions& options);
    ~Game() override;

    /// Asks for the start scene, which loads in the next frame.
    void Launch();

    /// Fills `Content::Errors` with all that is wrong with the content, or missing for a launch.
    void CheckContent();
};

}  // namespace nightjar
