/*
 * Reloads the active scene through Restart, which a raise of the trigger and a press of R both
 * reach.
 */
#include "foundation/triggers/trigger_to_restart_scene.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "foundation/logging/dlog.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(TriggerToRestartScene);

void TriggerToRestartScene::Describe(Type<TriggerToRestartScene>& type)
{
    type.Field("trigger", &TriggerToRestartScene::trigger);
    type.Field("restartOnR", &TriggerToRestartScene::restartOnR);
    type.Field("additive", &TriggerToRestartScene::additive);
    type.Field("additional", &TriggerToRestartScene::additional);
}

void TriggerToRestartScene::OnStart()
{
    // The trigger is optional, since the key can be the only way in.
    if (trigger) {
        trigger->AddCallback(this, &TriggerToRestartScene::Restart);
    }
}

void TriggerToRestartScene::OnFrame()
{
    if (restartOnR && Input::KeyPressed(Key::R)) {
        Restart();
    }
}

void TriggerToRestartScene::Restart()
{
    // The active scene gives the id, so the component needs no reference to its own scene. The
    // additional scene follows in additive mode, to stand beside the reloaded one.
    Scenes::Load(Scenes::Active()->Id());
    if (additive) {
        Scenes::Load(additional, LoadMode::Additive);
    }
    DLog::Log({DLog::Level::Normal, this, DLog::kLibraryTag}, "Scene restarted by trigger!");
}

}  // namespace nightjar::inline Zantric
