/*
 * Prepares the save and the shared objects that a level needs, then loads it. Both entry points
 * first mark the save as current, but only SavePosition changes the pack and level.
 */
#include "playtest/level_entry.h"

#include "engine/content/content.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scenes.h"
#include "levels/progression/game_update_service.h"
#include "levels/progression/level_manager.h"
#include "levels/startup/core_scene_loader.h"
#include "services/audio/audio_manager.h"

namespace nightjar::playtest {
namespace {

void MarkAsThisVersion()
{
    // LastGameService is an end mark and is not committed itself.
    for (int service = 0; service < static_cast<int>(GameService::LastGameService); ++service) {
        GameUpdateService::CommitUpdate(static_cast<GameService>(service));
    }
}

}  // namespace

void SavePosition(int pack, int level)
{
    MarkAsThisVersion();
    Preferences::SetInt(LevelManager::CURRENT_PACK, pack);
    Preferences::SetInt(LevelManager::CURRENT_LEVEL, level);
}

void EnterLevel(std::string_view id)
{
    MarkAsThisVersion();
    // The audio manager stands for the whole set-up: once it exists, a later level does not create
    // these objects again.
    if (!AudioManager::Instance()) {
        // What the start scene leaves behind.
        Instantiate(Content::Load<Object>("sounds/audio"));
        Instantiate(Content::Load<Object>("effects/pool"));
        CoreSceneLoader::Init();
    }
    Scenes::Load(id);
}

}  // namespace nightjar::playtest
