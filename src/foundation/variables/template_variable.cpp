#include "foundation/variables/template_variable.h"

#include "engine/scene/scenes.h"

namespace nightjar::inline Zantric {

void ScriptableWithDefault::OnLoad()
{
    Scenes::EventActiveChanged().Add(this, &ScriptableWithDefault::SceneChanged);
    Enabling();
}

void ScriptableWithDefault::SceneChanged(Ref<Scene> previous, Ref<Scene> next)
{
    // A scene that is loaded again is a new scene, and so counts as a change.
    if (previous != next) {
        SetToDefault(false);
    }
}

}  // namespace nightjar::inline Zantric
