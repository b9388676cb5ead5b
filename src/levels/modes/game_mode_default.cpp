/*
 * Adds a goal counter to the ordinary level: it starts at the number of enemies, appears when play
 * starts and is refreshed on each kill. Reaching zero changes the counter's look and raises no
 * event of the mode.
 */
#include "levels/modes/game_mode_default.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/text/number_text.h"
#include "ui/hud/ui_goal_counter.h"
#include "units/model/enemy_collection.h"

namespace nightjar {

NIGHTJAR_CLASS(GameModeDefault);

void GameModeDefault::Describe(Type<GameModeDefault>& type)
{
    type.Extends<GameModeDefaultAbstract>();
    type.Field("uiGoalCounter", &GameModeDefault::uiGoalCounter).Required();
    type.Field("widgetIcon", &GameModeDefault::widgetIcon).Required();
}

void GameModeDefault::Init()
{
    GameModeDefaultAbstract::Init();
    uiGoalCounter->Init();
    uiGoalCounter->SetSprite(widgetIcon);
    uiGoalCounter->SetCounterText(ToText(enemyCollection->AllEnemies().Count()));
    EventStartGameplay.Add(uiGoalCounter.Get(), &UIGoalCounter::Appear);
    enemyCollection->EventEnemyKill.Add(this, &GameModeDefault::OnKill);
}

void GameModeDefault::OnKill()
{
    uiGoalCounter->SetCounterText(ToText(enemyCollection->GetEnemiesLeft()));
    uiGoalCounter->StartTextAnim([this] {
        // Counted again when the callback runs, so kills made since the animation began are
        // included in the decision to show the tick.
        if (enemyCollection->GetEnemiesLeft() == 0) {
            uiGoalCounter->TickAppears();
        }
    });
}

}  // namespace nightjar
