/*
 * Takes the boss level from its intro to the fight. StartIntro looks up the boss, hides the arrow
 * over him and starts the intro, whose end is passed on through EventIntroEnded. OnLevelStart then
 * shows the health bar, starts the boss and brings the arrow back. The arrow is found in
 * StartIntro, so without that call the later steps leave it alone.
 */
#include "units/bosses/boss_fight_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "ui/boss/ui_boss_hp_bar.h"
#include "ui/shell/ui_connector.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/bosses/boss_fight_intro.h"
#include "units/bosses/enemy_arrow.h"
#include "units/perception/field_of_view.h"

namespace nightjar {

NIGHTJAR_CLASS(BossFightController);

void BossFightController::Describe(Type<BossFightController>& type)
{
    type.Field("bossIntro", &BossFightController::bossIntro).Required();
}

Ref<BossBaseFSM> BossFightController::GetBoss()
{
    if (!boss) {
        boss = Scenes::Find<BossBaseFSM>();
    }
    return boss;
}

void BossFightController::StartIntro()
{
    if (const Ref<BossBaseFSM> found = GetBoss()) {
        // The search takes in inactive objects, so an arrow that is already switched off is still
        // found.
        arrow = found->GetInChildren<EnemyArrow>(Inactive::Include);
    }
    SetArrowActive(false);
    // Subscribed before the intro starts, so that even one that ends at once is heard.
    bossIntro->EventIntroEnd.Add(this, &BossFightController::OnIntroEnd);
    bossIntro->InitAndStart();
}

void BossFightController::OnIntroEnd()
{
    EventIntroEnded.Raise();
}

void BossFightController::OnLevelStart()
{
    if (const Ref<UIBossHPBar> bar = UIConnector::GetBossHPBar()) {
        bar->GetObject().SetActive(true);
    }
    StartGame();
}

void BossFightController::StartGame()
{
    if (const Ref<BossBaseFSM> found = GetBoss()) {
        found->StartFight();
        found->LookAtPlayer(false);
    }
    SetArrowActive(true);
    FieldOfView::ignorePlayerDistance = false;
}

void BossFightController::SetArrowActive(bool isActive) const
{
    if (arrow) {
        arrow->GetObject().SetActive(isActive);
    }
}

}  // namespace nightjar
