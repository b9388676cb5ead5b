#pragma once

#include "foundation/scene/scene_reference.h"
#include "foundation/triggers/trigger.h"

namespace nightjar::inline Zantric {

/// Loads the active scene again at a trigger or at the R key, with another beside it if wanted.
class TriggerToRestartScene : public Component {
public:
    static void Describe(Type<TriggerToRestartScene>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void Restart();

    Ref<SimpleTrigger> trigger;
    bool restartOnR = false;
    bool additive = false;
    SceneReference additional;
};

}  // namespace nightjar::inline Zantric
