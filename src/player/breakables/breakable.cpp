/*
 * Lets a level object break once, and tests the contacts that may break it. A derived class's
 * collision handler can ask YieldsToWalker or YieldsToCorpse, then pass the contact to BreakBy,
 * which calls Break and so the class's own BreakVirtual. Break does not ask ShouldBreak, so
 * callers have to.
 */
#include "player/breakables/breakable.h"

#include "engine/physics/collision.h"
#include "engine/scene/layers.h"
#include "player/character/character.h"
#include "services/audio/audio_manager.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

void Breakable::Describe(Type<Breakable>& type)
{
    type.Field("audioPlace", &Breakable::audioPlace);
    type.Field("broken", &Breakable::broken);
    type.Rule([](const Breakable& breakable, Complaints& complaints) {
        if (!breakable.Get<Collider>()) {
            complaints.push_back("a breakable needs a collider on its own object, or no shot or blast finds it");
        }
    });
}

void Breakable::Break(Vec3 position, Vec3 impulse)
{
    if (broken) {
        return;
    }
    // Set before BreakVirtual, so a second Break that arrives during the first returns at once.
    broken = true;
    if (audioPlace != AudioPlace::None) {
        AudioManager::PlayAtPosition(audioPlace, GetTransform().Position());
    }
    BreakVirtual(position, impulse);
}

BreakSource Breakable::Checked(BreakSource source)
{
    // Relies on these two being the first and last enumerators; a new source belongs between them.
    if (source < BreakSource::FromShooting || source > BreakSource::FromSpeedyObjects) {
        throw Fault("source is out of range");
    }
    return source;
}

void Breakable::BreakBy(const Collision& collision)
{
    // Only the direction is kept: an impulse of (0, 0, -6) gives (0, 0, 1), so the force of the
    // blow does not change the push.
    Break(collision.point, -Normalized(collision.impulse));
}

bool Breakable::YieldsToWalker(const Collider& other) const
{
    if (!other.Body() || other.GetObject().Layer() != Layers::Named("Character")) {
        return false;
    }
    return (ShouldBreak(BreakSource::FromCharacterCollision) && other.Get<Character>()) ||
           (ShouldBreak(BreakSource::FromEnemyCollision) && other.Get<EnemyFSM>());
}

bool Breakable::YieldsToCorpse(const Collider& other) const
{
    const Ref<RigidBody> bone = other.Body();
    return bone && other.GetObject().Layer() == Layers::Named("CharacterBones") &&
           ShouldBreak(BreakSource::FromCorpseFalling) && IsOfTheDead(*bone);
}

bool Breakable::IsOfTheDead(const Component& part)
{
    const Ref<Character> hero = part.GetInParents<Character>();
    const Ref<EnemyFSM> enemy = part.GetInParents<EnemyFSM>();
    // Death shows here only as a disabled component, so disabling a Character or EnemyFSM for
    // another reason makes its body count as a corpse.
    return (hero && !hero->IsEnabled()) || (enemy && !enemy->IsEnabled());
}

}  // namespace nightjar
