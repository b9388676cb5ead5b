#pragma once

#include "engine/scene/component.h"

namespace nightjar::HongbaoStarter {

class TimeData;

/// Counts the player's time online, a second at a time in real time, and offers each timed envelope when the day's
/// count reaches it. It lives through scene loads; the count itself lives in the save.
class HongBaoTimeCtrl : public Component {
public:
    /// Made from its template when first asked for.
    static HongBaoTimeCtrl& inst();

    /// Starts counting, or starts again.
    void StarTotalTime();

    int TotleSecondTime() const;
    void SetTotleSecondTime(int seconds);
    int TimeNodes() const;
    void SetTimeNodes(int node);

    const TimeData& GetTimeData() const { return *_timeData; }

    static void Describe(Type<HongBaoTimeCtrl>& type);

private:
    static constexpr std::string_view kTemplate = "edition/HongBaoTiemCtrl";

    void OnWake() override;
    Routine TotalTime();

    static inline Ref<HongBaoTimeCtrl> shared;

    bool inited = false;
    Ref<TimeData> _timeData;
    RoutineHandle _totalTime;
};

}  // namespace nightjar::HongbaoStarter
