#pragma once

#include "engine/content/bound_event.h"
#include "engine/scene/component.h"

namespace nightjar {

/// Calls what content has bound whenever anything enters or leaves its trigger.
class TriggerAction : public Component {
public:
    static void Describe(Type<TriggerAction>& type);

private:
    void OnTriggerEnter(Collider& /*other*/) override { onEnter.Raise(); }
    void OnTriggerExit(Collider& /*other*/) override { onExit.Raise(); }

    BoundEvent<> onEnter;
    BoundEvent<> onExit;
};

}  // namespace nightjar
