#pragma once

#include "engine/scene/component.h"
#include "foundation/variables/references.h"

namespace nightjar {

/// Tells when the stick leaves its rest and when it comes back to it. The first one to wake lasts for the whole run.
class GameInputProvider : public Component {
public:
    enum class InputState { NoInput, InputMoveBegin };

    Event<> EventInputMoveBegin;
    Event<> EventInputMoveEnd;

    static Ref<GameInputProvider> Instance() { return instance; }

    static void Describe(Type<GameInputProvider>& type);

private:
    void OnWake() override;
    void OnFrame() override;

    static inline Ref<GameInputProvider> instance;

    Vector2Reference inputMovement;
    InputState inputState = InputState::NoInput;
};

}  // namespace nightjar
