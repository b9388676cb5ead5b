#pragma once

#include "levels/intros/level_with_intro.h"

namespace nightjar {

class GoldenJohnnyFSM;

/// The opening of a gem rush: the camera looks over the golden runners before the hunt begins.
class GemRushIntro : public LevelWithIntro {
public:
    /// The middle of them all; they must be at least one.
    static Vec3 GetTargetPosition(const List<Ref<GoldenJohnnyFSM>>& golden);

protected:
    std::optional<Vec3> InitTarget() override;
    Title InitLabel() override;
};

}  // namespace nightjar
