#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// Gives a piece of the interface a little pop each time it is shown.
class EnableScaler : public Component {
private:
    void OnEnable() override;
};

}  // namespace nightjar
