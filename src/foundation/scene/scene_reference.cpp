#include "foundation/scene/scene_reference.h"

#include "engine/scene/scenes.h"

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
    if (!scenePath.empty() && !Scenes::CanLoad(scenePath)) {
        complaints.push_back(fmt::format("no scene is called '{}'", scenePath));
    }
}

}  // namespace nightjar::inline Zantric
