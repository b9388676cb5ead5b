/*
 * Compares the length of the movement input with a small threshold each frame and raises an event
 * only when it crosses, using `inputState` to remember which side it was on.
 */
#include "player/input/game_input_provider.h"

#include "engine/scene/object.h"

namespace nightjar {

namespace {

constexpr float kRest = 0.01f;  // a stick no longer than this is at rest

}  // namespace

NIGHTJAR_CLASS(GameInputProvider);

void GameInputProvider::Describe(Type<GameInputProvider>& type)
{
    type.Field("inputMovement", &GameInputProvider::inputMovement);
    type.Field("inputState", &GameInputProvider::inputState);
}

void GameInputProvider::OnWake()
{
    // A later provider leaves `instance` as it is and does not ask to survive loads.
    if (!instance) {
        instance = this;
        GetObject().SurviveLoads();
    }
}

void GameInputProvider::OnFrame()
{
    const bool moving = inputMovement.magnitude() > kRest;
    // A length of 0.5 raises the begin event once; the following frames match neither branch until
    // the length is 0.01 or less.
    if (moving && inputState == InputState::NoInput) {
        EventInputMoveBegin.Raise();
        inputState = InputState::InputMoveBegin;
    } else if (!moving && inputState == InputState::InputMoveBegin) {
        EventInputMoveEnd.Raise();
        inputState = InputState::NoInput;
    }
}

}  // namespace nightjar
