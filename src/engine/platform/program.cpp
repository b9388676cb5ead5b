/*
 * Stores a new suspension or focus state before raising its event, so handlers that ask see the
 * new value; repeated values raise nothing.
 */
#include "engine/platform/program.h"

#include <utility>

namespace nightjar {

void Program::SetSuspended(bool value)
{
    if (std::exchange(Instance().suspended, value) != value) {
        Guarded(nullptr, "a suspension handler", [value] { EventSuspendedChanged().Raise(value); });
    }
}

void Program::SetFocus(bool value)
{
    if (std::exchange(Instance().focused, value) != value) {
        Guarded(nullptr, "a focus handler", [value] { EventFocusChanged().Raise(value); });
    }
}

}  // namespace nightjar
