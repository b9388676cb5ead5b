/*
 * Names a copy after its source and owner: "_Speed" for "Hero" becomes "_Speed [Hero]".
 */
#include "foundation/variables/generatable.h"

#include "engine/content/content.h"

#include <fmt/format.h>

namespace nightjar::inline Zantric {

Ref<IGeneratable> GeneratableAsset::GetClone(std::string_view generatedName) const
{
    return Content::Clone(*this, fmt::format("{} [{}]", Name(), generatedName));
}

}  // namespace nightjar::inline Zantric
