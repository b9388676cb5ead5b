#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nightjar {

/// Reports each level's start and completion only once, however often the level is loaded. Levels count from 1.
class LevelEventWrapper {
public:
    static constexpr std::string_view LVL_STARTED_PATH = "kStartedLevel";
    static constexpr std::string_view LVL_COMPLETED_PATH = "kCompletedLevel";

    static void TrackLevelStarted(int level);
    static void TrackLevelCompleted(int level, int score, const std::optional<std::string>& extra = {});
    /// After a failure the player plays earlier levels again, and those are reported again.
    static void ResetTrackLevel();
};

}  // namespace nightjar
