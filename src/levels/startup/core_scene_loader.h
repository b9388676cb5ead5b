#pragma once

#include "engine/base/ref.h"

namespace nightjar {

class Scene;

/// Loads "CoreScene", which holds the managers and screens, afresh beside every level.
class CoreSceneLoader {
public:
    /// Called once, as the game launches.
    static void Init();

private:
    static void OnActiveSceneChanged();
    static void LoadCoreScene();

    static inline Ref<Scene> loadedCoreScene;
};

}  // namespace nightjar
