#pragma once

#include "engine/content/asset.h"
#include "engine/platform/calendar.h"

namespace nightjar::HongbaoStarter {

/// How long the player has been online today, and which timed envelope comes next; saved as JSON.
///
/// Like the balance, the shared record lives with the content for the run.
class HongBaoTimeData : public Asset {
public:
    static constexpr std::string_view SAVE_KEY = "HongBaoTimeData_KEY";
    /// The start of the day that is not set yet.
    static constexpr std::string_view kNoStart = "000";

    static HongBaoTimeData& inst();
    /// A record that is missing, or that does not read, is a new one.
    static std::unique_ptr<HongBaoTimeData> Load();
    void Save() const;

    /// Today, if the start of the day is not set, or no longer reads as a date. The record keeps it at its next save.
    LocalDate GetStartTime();
    /// Whether a calendar day has begun since the start of the counted one; if so, today becomes the start.
    bool IsDataTimeSpine();

    static void Describe(Type<HongBaoTimeData>& type);

    int _timeNodes = 0;       // the next timed envelope
    int totleSecondTime = 0;  // online today
    std::string StartTimeData{kNoStart};

private:
    static inline Ref<HongBaoTimeData> shared;
};

}  // namespace nightjar::HongbaoStarter
