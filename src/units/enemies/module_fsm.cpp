/*
 * Ties each module to the death of the body on its own object, so that it shuts down whether or
 * not it is the current one.
 */
#include "units/enemies/module_fsm.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "units/body/damageable.h"

namespace nightjar {

void ModuleFSM::Describe(Type<ModuleFSM>& type)
{
    type.Field("active", &ModuleFSM::active);
}

void ModuleFSM::OnEnable()
{
    if (const Ref<Damageable> body = Get<Damageable>()) {
        body->EventDeath.Add(this, &ModuleFSM::OnDeath);
    }
}

void ModuleFSM::OnDeath()
{
    Disable();
    SetEnabled(false);
}

}  // namespace nightjar
