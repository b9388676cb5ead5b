/*
 * Keeps the hero's running effects in one list: Apply adds to it, OnFrame updates them and then
 * drops the inactive ones, and the end of gameplay clears it. An effect that runs out has to turn
 * itself inactive, as only Clear calls Remove from here.
 */
#include "player/health/character_modifiers_module.h"

#include "levels/flow/level_end_functions.h"
#include "player/character/character.h"

namespace nightjar {

NIGHTJAR_CLASS(CharacterModifiersModule);

void CharacterModifiersModule::Apply(Ref<CharacterModifier> modifier)
{
    // An effect entered twice would be updated twice a frame and run down at double speed.
    if (!modifiers.Contains(modifier)) {
        modifiers.push_back(modifier);
    }
    modifier->Apply(character);
}

bool CharacterModifiersModule::ContainsSameType(Ref<CharacterModifier> comparedModifier) const
{
    return std::ranges::any_of(modifiers, [&](const Ref<CharacterModifier>& modifier) {
        return &modifier->GetClass() == &comparedModifier->GetClass();
    });
}

void CharacterModifiersModule::Clear()
{
    // The list is emptied before the first OnRemove, so a change made to it from there cannot
    // disturb this loop.
    for (const Ref<CharacterModifier>& modifier : std::exchange(modifiers, {})) {
        modifier->Remove();
    }
}

void CharacterModifiersModule::OnWake()
{
    character = Get<Character>();
}

void CharacterModifiersModule::OnStart()
{
    LevelEndFunctions::Instance()->EventGameplayFinished.Add(this, &CharacterModifiersModule::Clear);
}

void CharacterModifiersModule::OnFrame()
{
    // By index: an effect deals damage, and whoever answers that may change the list.
    for (int i = 0; i < modifiers.Count(); ++i) {
        modifiers[i]->Update();
    }
    std::erase_if(modifiers, [](const Ref<CharacterModifier>& modifier) { return !modifier->Active(); });
}

}  // namespace nightjar
