#pragma once

#include "levels/modes/game_mode_default_abstract.h"

namespace nightjar {

class Sprite;
class UIGoalCounter;

/// The ordinary level. Its exit is open from the start; the counter of guards left is only a temptation.
class GameModeDefault : public GameModeDefaultAbstract {
public:
    void Init() override;

    static void Describe(Type<GameModeDefault>& type);

private:
    void OnKill();

    Ref<UIGoalCounter> uiGoalCounter;
    Ref<Sprite> widgetIcon;
};

}  // namespace nightjar
