#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// Keeps its object square to the main camera, whatever its parent does: for signs over a character's head.
class FaceCamera : public Component {
private:
    void OnAfterFrame() override;
};

}  // namespace nightjar
