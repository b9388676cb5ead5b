/*
 * Starts a routine on waking that holds the scene change back until the publisher is initialised,
 * without blocking frames.
 */
#include "levels/startup/game_start.h"

#include "engine/content/type.h"
#include "engine/scene/scenes.h"
#include "publisher/publishers.h"

namespace nightjar {

NIGHTJAR_CLASS(GameStart);

void GameStart::OnWake()
{
    StartRoutine([]() -> Routine {
        co_await Until([] { return Publishers::A().IsInitialised(); });
        Scenes::Load(1);
    });
}

}  // namespace nightjar
