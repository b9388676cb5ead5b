/*
 * Drives the progress bar's UI node, filling it from the level manager's current pack and level
 * each time it is shown.
 */
#include "levels/flow/level_progress_node_handler.h"

#include "engine/scene/object.h"
#include "levels/progression/level_manager.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/audio_manager.h"
#include "ui/hud/ui_level_progess_node.h"

namespace nightjar {

NIGHTJAR_CLASS(LevelProgressNodeHandler);

void LevelProgressNodeHandler::Describe(Type<LevelProgressNodeHandler>& type)
{
    type.Field("levelProgressNode", &LevelProgressNodeHandler::levelProgressNode).Required();
}

void LevelProgressNodeHandler::ShowProgressBar(bool finished)
{
    SetNodeActive(true);
    // The same flag picks the kind of fade, the sound at the hero's position and the transition to
    // red below, so the three agree.
    levelProgressNode->Fade(/*appear=*/true, finished);
    if (finished) {
        AudioManager::PlayAtPosition(AudioPlace::UI_Popup_Apear, GameConnector::Player()->GetTransform().Position());
    }
    LevelManager& levels = *LevelManager::Instance();
    levelProgressNode->Build(levels.GetPack(), levels.currentPackNumber, levels.currentLevelNumber,
                             /*blinkingLast=*/true, /*blinkingPrev=*/false, /*transitionToRed=*/finished);
}

void LevelProgressNodeHandler::HideProgressBar()
{
    // This only starts the fade and leaves the object's active state alone; switching it off takes
    // a separate SetNodeActive(false).
    levelProgressNode->Fade(/*appear=*/false, /*finished=*/false);
}

void LevelProgressNodeHandler::SetNodeActive(bool active)
{
    levelProgressNode->GetObject().SetActive(active);
}

}  // namespace nightjar
