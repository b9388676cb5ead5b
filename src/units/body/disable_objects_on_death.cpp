/*
 * Waits for the death event of its Damageable and then deactivates the objects on its list;
 * nothing here turns them on again.
 */
#include "units/body/disable_objects_on_death.h"

#include "engine/scene/object.h"
#include "units/body/damageable.h"

namespace nightjar {

NIGHTJAR_CLASS(DisableObjectsOnDeath);

void DisableObjectsOnDeath::Describe(Type<DisableObjectsOnDeath>& type)
{
    type.Field("damageable", &DisableObjectsOnDeath::damageable).Required();
    type.Field("disabledObjects", &DisableObjectsOnDeath::disabledObjects);
}

void DisableObjectsOnDeath::OnStart()
{
    damageable->EventDeath.Add(this, &DisableObjectsOnDeath::DisableObjects);
}

void DisableObjectsOnDeath::DisableObjects()
{
    for (const Ref<Object>& object : disabledObjects) {
        // An empty entry is passed over, so that the rest of the list is still switched off.
        if (object) {
            object->SetActive(false);
        }
    }
}

}  // namespace nightjar
