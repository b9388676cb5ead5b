#pragma once

#include <string_view>

namespace nightjar {

/// Those who keep saved data that a new version of the game may no longer understand.
enum class GameService { LevelManager, PlayerInventory, AdaptiveDifficultyCalculator, LastGameService };

/// Lets each of them start afresh once after every install or update: it asks, resets its data, and commits.
class GameUpdateService {
public:
    static constexpr std::string_view GAME_VERSION = "G_GameVersion";
    static constexpr std::string_view GAME_SERVICE_PREFIX = "G_GameService_";
    static constexpr std::string_view VERSION_MISMATCH = "DataNotUpdated";

    /// Whether every service has committed for this version.
    static bool GameUpdated();
    static bool IsServiceNeedUpdate(GameService service);
    static void CommitUpdate(GameService service);
    static void CheckForAllServicesUpdated();
};

}  // namespace nightjar
