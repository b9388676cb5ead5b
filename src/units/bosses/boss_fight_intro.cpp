/*
 * Gives a level intro its boss: the point to show, the title and its style. InitTarget finds the
 * boss and keeps him, and InitLabel reads his id from that same reference, so InitTarget must have
 * run and found one first. The name goes by the current pack number, while the style goes by the
 * boss's id.
 */
#include "units/bosses/boss_fight_intro.h"

#include "engine/scene/scenes.h"
#include "levels/progression/level_manager.h"
#include "units/bosses/boss_base_fsm.h"

namespace nightjar {

NIGHTJAR_CLASS(BossFightIntro);

void BossFightIntro::Describe(Type<BossFightIntro>& type)
{
    type.Extends<LevelWithIntro>();
    type.Field("levelManager", &BossFightIntro::levelManager);
    type.Field("toxicBossID", &BossFightIntro::toxicBossID);
    type.Field("iceBossID", &BossFightIntro::iceBossID);
}

std::optional<Vec3> BossFightIntro::InitTarget()
{
    boss = Scenes::Find<BossBaseFSM>();
    if (!boss) {
        return std::nullopt;
    }
    return boss->GetTransform().Position();
}

LevelWithIntro::Title BossFightIntro::InitLabel()
{
    titleTime = bossTitleTime;
    // The level manager lives in the core scene, which a level cannot point into.
    if (!levelManager) {
        levelManager = LevelManager::Instance();
    }
    return {.type = GetLabelType(boss->ID()), .text = levelManager->GetBossName(levelManager->CurrentPackNumber())};
}

UIBossFightLabel::BossType BossFightIntro::GetLabelType(const std::string& id) const
{
    // An id left empty in the level is skipped, or a boss whose own id is empty would match it.
    if (!toxicBossID.empty() && id == toxicBossID) {
        return UIBossFightLabel::BossType::Toxic;
    }
    if (!iceBossID.empty() && id == iceBossID) {
        return UIBossFightLabel::BossType::Ice;
    }
    return UIBossFightLabel::BossType::Normal;
}

}  // namespace nightjar
