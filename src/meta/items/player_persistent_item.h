#pragma once

#include "meta/items/player_item.h"

namespace nightjar {

/// An item that stands in the level as a live copy while it is owned. All of this is called on the template, which
/// remembers its copy; the copy goes with the level.
class PlayerPersistentItem : public PlayerItem {
public:
    void Apply() override;
    Ref<PlayerPersistentItem> GenerateItem(Ref<Transform> parent);
    Ref<PlayerPersistentItem> GetInstance() const { return instance; }
    void ClearInstance();

protected:
    /// None for the scene's root.
    virtual Ref<Transform> GetParent() = 0;
    virtual void OnPostInstantiate() = 0;
    virtual void OnPreClear() = 0;

private:
    Ref<PlayerPersistentItem> instance;
};

}  // namespace nightjar
