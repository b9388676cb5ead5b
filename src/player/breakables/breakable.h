#pragma once

#include "engine/scene/object.h"
#include "services/audio/audio_pack.h"

namespace nightjar {

enum class BreakSource {
    FromShooting,
    FromExplosion,
    FromCorpseFalling,
    FromCharacterCollision,
    FromEnemyCollision,
    FromSpeedyObjects,
};

/// Something in a level that breaks, once. Each kind decides what may break it, and callers ask before they do.
class Breakable : public Component {
public:
    /// Does nothing to one that is broken already.
    void Break(Vec3 position, Vec3 impulse);
    virtual bool ShouldBreak(BreakSource source) const = 0;
    bool Broken() const { return broken; }

    static void Describe(Type<Breakable>& type);

protected:
    virtual void BreakVirtual(Vec3 position, Vec3 impulse) = 0;

    /// Returns `source`. A fault if it is none of the enumerators.
    static BreakSource Checked(BreakSource source);

    /// Breaks it at the point of a contact, the way it was pushed.
    void BreakBy(const Collision& collision);
    /// Whether this is the hero or an enemy on his feet, and such a one may break it.
    bool YieldsToWalker(const Collider& other) const;
    /// Whether this is a bone of a dead body, and such a one may break it.
    bool YieldsToCorpse(const Collider& other) const;
    /// Whether `part` belongs to a hero or an enemy who has died.
    static bool IsOfTheDead(const Component& part);

private:
    AudioPlace audioPlace = AudioPlace::None;
    bool broken = false;
};

}  // namespace nightjar
