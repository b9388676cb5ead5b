/*
 * Keeps the state around an effect's own hooks; target and flag are set before OnApply, so that
 * hook may use Target() or even call Remove().
 */
#include "player/health/character_modifier.h"

namespace nightjar {

void CharacterModifier::Apply(Ref<Character> character)
{
    target = character;
    active = true;
    OnApply();
}

void CharacterModifier::Remove()
{
    active = false;
    OnRemove();
}

void CharacterModifier::Update()
{
    if (active) {
        OnUpdate();
    }
}

}  // namespace nightjar
