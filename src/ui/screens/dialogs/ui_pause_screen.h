#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// Stops time for as long as it is shown.
class UIPauseScreen : public Component {
public:
    void Appear();
    void Return();

    static void Describe(Type<UIPauseScreen>& type);
};

}  // namespace nightjar
