#pragma once

#include "engine/content/type.h"

namespace nightjar {

/// Starts its object at the world's origin, unturned and unscaled whatever its parent is, so that a guard can hold a
/// route whose points are written in the level's coordinates.
class InLevelSpace : public Component {
private:
    void OnBuilt() override;
};

}  // namespace nightjar
