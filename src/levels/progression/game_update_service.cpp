/*
 * Tracks which services have committed for the running app version, by storing that version under
 * a key per service and one for the whole game. The game's key is marked once all the services
 * are.
 */
#include "levels/progression/game_update_service.h"

#include "engine/prefs/preferences.h"
#include "publisher/build_settings.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

// The key ends in the enum's number (LevelManager gives G_GameService_0), so reordering
// GameService would hand one service's mark to another.
std::string KeyOf(GameService service)
{
    return fmt::format("{}{}", GameUpdateService::GAME_SERVICE_PREFIX, static_cast<int>(service));
}

bool IsMarked(std::string_view key)
{
    // A key that was never written reads as VERSION_MISMATCH, so a first install counts as not
    // updated.
    return Preferences::GetText(key, GameUpdateService::VERSION_MISMATCH) == BuildSettings::Get().appVersion;
}

void Mark(std::string_view key)
{
    Preferences::SetText(key, BuildSettings::Get().appVersion);
}

}  // namespace

bool GameUpdateService::GameUpdated()
{
    return IsMarked(GAME_VERSION);
}

bool GameUpdateService::IsServiceNeedUpdate(GameService service)
{
    return !GameUpdated() && !IsMarked(KeyOf(service));
}

void GameUpdateService::CommitUpdate(GameService service)
{
    if (!GameUpdated()) {
        Mark(KeyOf(service));
        CheckForAllServicesUpdated();
    }
}

void GameUpdateService::CheckForAllServicesUpdated()
{
    for (int service = 0; service < static_cast<int>(GameService::LastGameService); ++service) {
        if (!IsMarked(KeyOf(static_cast<GameService>(service)))) {
            return;
        }
    }
    Mark(GAME_VERSION);
}

}  // namespace nightjar
