#include "foundation/variables/template_variable.h"

#include "engine/scene/scenes.h"

namespace nightjar::inline Zantric {

void ScriptableWithDefault::OnLoad()
{
    Scenes::EventActiveChanged().Add(this, &ScriptableWithDefault::SceneChanged);
    Enabling();
}

}  // namespace nightjar::inline Zantric
