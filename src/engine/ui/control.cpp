/*
 * Decides whether a control may act by looking for a locked group on its own object and then on
 * each ancestor, before its own state.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"

namespace nightjar {

void Control::Describe(Type<Control>& type)
{
    type.Field("interactable", &Control::interactable);
}

bool Control::CanAct() const
{
    for (Ref<Transform> above = GetTransform(); above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        // A disabled group locks nothing.
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return interactable && IsRunning();
}

}  // namespace nightjar
