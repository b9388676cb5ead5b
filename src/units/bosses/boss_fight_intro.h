#pragma once

#include "levels/intros/level_with_intro.h"

namespace nightjar {

class BossBaseFSM;
class LevelManager;

/// A boss level's opening: the camera flies to the boss and shows his name, in the style of his kind.
class BossFightIntro : public LevelWithIntro {
public:
    /// The style of the title for a boss of this tuning id.
    UIBossFightLabel::BossType GetLabelType(const std::string& id) const;

    static void Describe(Type<BossFightIntro>& type);

protected:
    std::optional<Vec3> InitTarget() override;
    Title InitLabel() override;

private:
    static constexpr float bossTitleTime = 0.2f;  // seconds from the title's fade to the flight back

    Ref<LevelManager> levelManager;
    std::string toxicBossID;
    std::string iceBossID;
    Ref<BossBaseFSM> boss;
};

}  // namespace nightjar
