/*
 * Registers an asset type read from content by name, whose single field holds a status effect.
 */
#include "playtest/affliction.h"

#include "engine/content/content.h"
#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(Affliction);

Ref<CharacterModifier> Affliction::Named(std::string_view name)
{
    // The asset keeps ownership, as `get` only lends the pointer.
    return Content::Load<Affliction>(fmt::format("hero/afflictions/{}", name))->effect.get();
}

void Affliction::Describe(Type<Affliction>& type)
{
    type.Field("effect", &Affliction::effect).Required();
}

}  // namespace nightjar
