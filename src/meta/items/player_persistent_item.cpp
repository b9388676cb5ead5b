/*
 * Creates and removes an item's live copy, with hooks for subclasses around both steps.
 */
#include "meta/items/player_persistent_item.h"

#include "engine/scene/object.h"

namespace nightjar {

void PlayerPersistentItem::Apply()
{
    // The copy is stored before the hook runs, because the hook finds it through GetInstance.
    instance = GenerateItem(GetParent());
    OnPostInstantiate();
}

Ref<PlayerPersistentItem> PlayerPersistentItem::GenerateItem(Ref<Transform> parent)
{
    return Instantiate(Ref(this), {.parent = parent});
}

void PlayerPersistentItem::ClearInstance()
{
    if (!instance) {
        return;
    }
    // The hook still needs the copy, so it runs before the copy is destroyed.
    OnPreClear();
    Destroy(instance->GetObject());
    instance = nullptr;
}

}  // namespace nightjar
