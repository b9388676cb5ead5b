#include "foundation/scene/scene_reference.h"

#include "engine/content/content.h"

#include <fmt/format.h>

namespace nightjar::inline Zantric {

void SceneReference::Describe(Type<SceneReference>& type)
{
    type.Field("scenePath", &SceneReference::scenePath);
    type.Shorthand("scenePath");
    type.Rule(&SceneReference::Check);
}

void SceneReference::Check(Complaints& complaints) const
{
    // Only looks for the file: a pack names dozens of levels, and reading them all would hold up the first frame.
    if (!scenePath.empty() && !Content::Has(scenePath) && !Content::Has("scenes/" + scenePath)) {
        complaints.push_back(fmt::format("no scene is called '{}'", scenePath));
    }
}

}  // namespace nightjar::inline Zantric
