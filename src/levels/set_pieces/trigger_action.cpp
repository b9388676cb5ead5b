/*
 * Lets content bind the two events by name; the trigger callbacks in the header raise them.
 */
#include "levels/set_pieces/trigger_action.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(TriggerAction);

void TriggerAction::Describe(Type<TriggerAction>& type)
{
    type.Field("onEnter", &TriggerAction::onEnter);
    type.Field("onExit", &TriggerAction::onExit);
}

}  // namespace nightjar
