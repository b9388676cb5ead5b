#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// The plainest start: once the publisher is ready it loads the scene with build index 1.
class GameStart : public Component {
private:
    void OnWake() override;
};

}  // namespace nightjar
