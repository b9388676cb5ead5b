#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

/// Leaves marks on the ground behind a moving unit, one every few metres, each facing the way he went. It sits on the
/// unit, or at his feet. A kind of trail says what a mark is; the unit's master switches it on and off.
class UnitTrail : public Component {
public:
    bool IsSpawning() const { return isSpawning; }
    void SetSpawning(bool spawning) { isSpawning = spawning; }

    static void Describe(Type<UnitTrail>& type);

protected:
    /// Makes one mark, where the trail stands now.
    virtual void Spawn(Vec3 position, Vec3 direction) = 0;

    void OnWake() override;

private:
    void OnFrame() override;
    void OnAfterFrame() override;

    float spawnStep = 1;  // metres between marks
    Vec3 lastSpawnPoint;  // the world origin until the first mark, which therefore comes at once
    Vec3 lastPosition;    // as the last frame left it
    Vec3 direction;
    bool isSpawning = false;
};

}  // namespace nightjar
