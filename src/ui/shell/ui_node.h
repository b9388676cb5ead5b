#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// A small piece of the interface that comes and goes.
class UINode : public Component {
public:
    virtual void Fade() = 0;
    virtual void Appear() = 0;
};

}  // namespace nightjar
