/*
 * Passes a level event on only when its level is above the highest one stored for that kind of
 * event. Starts and completions keep separate marks in the preferences, so neither holds back the
 * other.
 */
#include "services/publishing/level_event_wrapper.h"

#include "engine/prefs/preferences.h"
#include "services/publishing/ostrel_wrapper.h"

namespace nightjar {
namespace {

/// Stores `level` and returns true if it is higher than any before.
bool RaiseMark(std::string_view key, int level)
{
    // With 5 stored, levels 3 and 5 return false, while 6 is stored and returns true.
    const bool isNew = Preferences::GetInt(key) < level;
    if (isNew) {
        Preferences::SetInt(key, level);
    }
    return isNew;
}

}  // namespace

void LevelEventWrapper::TrackLevelStarted(int level)
{
    if (RaiseMark(LVL_STARTED_PATH, level)) {
        OstrelWrapper::TrackLevelStarted(level);
    }
}

void LevelEventWrapper::TrackLevelCompleted(int level, int score, const std::optional<std::string>& extra)
{
    if (RaiseMark(LVL_COMPLETED_PATH, level)) {
        OstrelWrapper::TrackLevelCompleted(level, score, extra);
    }
}

void LevelEventWrapper::ResetTrackLevel()
{
    Preferences::Delete(LVL_STARTED_PATH);
    Preferences::Delete(LVL_COMPLETED_PATH);
}

}  // namespace nightjar
