#pragma once

#include "engine/scene/object.h"

namespace nightjar {

/// Keeps the fog out of the picture of the camera on its object. Other cameras still see it.
class RemoveFogFromCamera : public Component {
private:
    void OnWake() override;

    bool isFogEnabled = false;  // when it woke
};

}  // namespace nightjar
