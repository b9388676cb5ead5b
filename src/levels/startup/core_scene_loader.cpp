#include "levels/startup/core_scene_loader.h"

#include "engine/scene/scenes.h"

namespace nightjar {

void CoreSceneLoader::Init()
{
    static Tracked subscriber;
    Scenes::EventActiveChanged().RemoveAll(&subscriber);
    Scenes::EventActiveChanged().Add(&subscriber, &OnActiveSceneChanged);
    LoadCoreScene();
}

void CoreSceneLoader::OnActiveSceneChanged()
{
    // A level's load has usually taken the old one away already.
    if (!Scenes::Unload(loadedCoreScene, &LoadCoreScene)) {
        LoadCoreScene();
    }
}

void CoreSceneLoader::LoadCoreScene()
{
    if (Scenes::Active()->BuildIndex() != 0) {
        loadedCoreScene = Scenes::Load("CoreScene", LoadMode::Additive);
    }
}

}  // namespace nightjar
