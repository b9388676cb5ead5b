#pragma once

#include "engine/scene/component.h"

#include <source_location>

namespace nightjar::SceneObjectExtensions {

/// Runs `action` in the next frame, as a routine of `component`. A disabled component logs an error and runs nothing.
RoutineHandle InvokeWithFrameDelay(Component& component, std::function<void()> action,
                                   std::source_location caller = std::source_location::current());

}  // namespace nightjar::SceneObjectExtensions
