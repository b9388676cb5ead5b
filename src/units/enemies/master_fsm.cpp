/*
 * Keeps one module current and its active flag in step with that, and on the body's death disables
 * itself and kills the tweens on its transform.
 */
#include "units/enemies/master_fsm.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "units/body/damageable.h"

namespace nightjar {

void MasterFSM::OnEnable()
{
    if (const Ref<Damageable> body = Get<Damageable>()) {
        body->EventDeath.Add(this, [this] {
            SetEnabled(false);
            Tweens::Kill(&GetTransform());  // a turn that is still to come would swing his corpse round
        });
    }
}

void MasterFSM::SwitchCurrent(Ref<ModuleFSM> newCurrent)
{
    if (current) {
        // Interrupt runs while the module is still marked active and still current.
        current->Interrupt();
        current->active = false;
    }
    current = newCurrent;
    // The new module may not be null, since it is used at once.
    current->active = true;
}

void MasterFSM::MakeCurrent(Ref<ModuleFSM> module)
{
    if (current != module) {
        SwitchCurrent(module);
    }
}

}  // namespace nightjar
