#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class UILevelProgessNode;

/// Shows and hides the contract's progress bar for the game modes.
class LevelProgressNodeHandler : public Component {
public:
    /// `finished` ticks the current level off.
    void ShowProgressBar(bool finished);
    void HideProgressBar();
    void SetNodeActive(bool active);

    static void Describe(Type<LevelProgressNodeHandler>& type);

private:
    Ref<UILevelProgessNode> levelProgressNode;
};

}  // namespace nightjar
