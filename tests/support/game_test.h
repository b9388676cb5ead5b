#pragma once

#include "app/game.h"
#include "support/engine_test.h"

namespace nightjar {

/// An `EngineTest` on the game as it is wired for playing, with an empty save in memory and no scene loaded yet.
class GameTest : public EngineTest {
protected:
    explicit GameTest(const EngineOptions& options = DefaultOptions()) : EngineTest(std::make_unique<Game>(options)) {}

    Game& GetGame() { return static_cast<Game&>(*engine); }
};

}  // namespace nightjar
