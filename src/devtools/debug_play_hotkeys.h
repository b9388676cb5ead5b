#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class GameModeController;
class ItemsCollection;
class LevelManager;

/// What a developer's keys in play would need to reach. It has no keys yet.
class DebugPlayHotkeys : public Component {
public:
    static void Describe(Type<DebugPlayHotkeys>& type);

private:
    Ref<LevelManager> levelManager;
    Ref<GameModeController> gameModeController;
    Ref<ItemsCollection> itemCollection;
};

}  // namespace nightjar
