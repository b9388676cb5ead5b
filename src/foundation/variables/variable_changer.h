#pragma once

#include "engine/scene/object.h"
#include "foundation/variables/references.h"

namespace nightjar::inline Zantric {

/// Steps an integer up and down between two bounds, for buttons and events.
class VariableChanger : public Component {
public:
    /// When it cycles, it never rests on `max`.
    void Increase();
    /// When it cycles, it goes from `min` to `max`.
    void Decrease();

    static void Describe(Type<VariableChanger>& type);

    IntegerReference variable;
    bool cycled = false;
    int min = 0;
    int max = 0;
};

}  // namespace nightjar::inline Zantric
