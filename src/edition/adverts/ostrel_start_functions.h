#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class LevelFlowController;

/// At the start of every level's intro: shows the banner to a player who has already been asked for a rating, and a
/// frame later reports the level's start, once for each level number.
class OstrelStartFunctions : public Component {
public:
    Routine FlowController_OnIntroStarted();

    static void Describe(Type<OstrelStartFunctions>& type);

private:
    void OnWake() override;

    Ref<LevelFlowController> flowController;
};

}  // namespace nightjar
