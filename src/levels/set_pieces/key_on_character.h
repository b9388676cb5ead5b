#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace nightjar {

class DoorScript;

/// The key that the hero carries. It opens a locked door that comes within reach with no wall between.
class KeyOnCharacter : public Component {
public:
    /// He wears the object until a door uses it up.
    void TakeKey(Ref<Object> keyObject);
    /// A key that is not seen, and is never used up.
    void TakeKeySilent() { hasKey = true; }
    bool HasKey() const { return hasKey; }
    /// Holds a key that is seen, and will be used up.
    bool HoldsKeyObject() const { return hasKey && key; }

    static void Describe(Type<KeyOnCharacter>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    bool CanOpen(const DoorScript& door) const;

    LayerMask wallsMask;
    Vec3 locPos;
    Vec3 locAng;
    Vec3 locScale{1};

    Ref<Object> key;
    bool hasKey = false;
    List<Ref<DoorScript>> doors;
};

}  // namespace nightjar
