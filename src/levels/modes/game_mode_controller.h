#pragma once

#include "engine/scene/component.h"
#include "levels/modes/game_mode.h"

namespace nightjar {

/// Holds a mode of every type, of which the level flow makes one active.
class GameModeController : public Component {
public:
    void SetActiveMode(GameModeType type) { active = GetMode(type); }
    /// A fault if it holds none of that type.
    Ref<GameMode> GetMode(GameModeType type) const;
    /// None until one is chosen.
    Ref<GameMode> Mode() const { return active; }
    GameModeType GetActiveModeType() const;

    void StartLevel();
    void WinLevel();

    static void Describe(Type<GameModeController>& type);

private:
    void OnFrame() override;

    std::vector<std::unique_ptr<GameMode>> gameModes;
    Ref<GameMode> active;
};

}  // namespace nightjar
