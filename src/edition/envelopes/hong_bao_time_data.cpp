/*
 * Keeps the day's online count in the preferences store and tells when a new day has begun. The
 * first call of inst() loads the record and hands it to the content, and later calls share it.
 * Changes stay in memory until Save() is called.
 */
#include "edition/envelopes/hong_bao_time_data.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/platform/device.h"
#include "engine/prefs/preferences.h"

namespace nightjar::HongbaoStarter {

NIGHTJAR_CLASS(HongBaoTimeData);

void HongBaoTimeData::Describe(Type<HongBaoTimeData>& type)
{
    type.Field("_timeNodes", &HongBaoTimeData::_timeNodes);
    type.Field("__totleSecondTime", &HongBaoTimeData::totleSecondTime);
    type.Field("StartTimeData", &HongBaoTimeData::StartTimeData);
}

HongBaoTimeData& HongBaoTimeData::inst()
{
    if (!shared) {
        shared = Content::Adopt(Load(), KeptFor::Program);
    }
    return *shared;
}

std::unique_ptr<HongBaoTimeData> HongBaoTimeData::Load()
{
    auto record = std::make_unique<HongBaoTimeData>();
    const std::string stored = Preferences::GetText(SAVE_KEY);
    if (!stored.empty()) {
        const JsonResult read = FromJson(stored, *record);
        // Replacing the whole record drops whatever a failed read had filled in by then, and keeps
        // negative counts out.
        if (!read || record->_timeNodes < 0 || record->totleSecondTime < 0) {
            Log::Warning("The record of time online does not read, so it starts anew: {}", stored);
            record = std::make_unique<HongBaoTimeData>();
        }
    }
    return record;
}

void HongBaoTimeData::Save() const
{
    // The store writes at the end of this frame.
    Preferences::SetText(SAVE_KEY, ToJson(*this));
}

LocalDate HongBaoTimeData::GetStartTime()
{
    if (const std::optional<LocalDate> start = ParseDate(StartTimeData)) {
        return *start;
    }
    // Not set yet, or written in a form that this device no longer reads.
    const LocalDate today = Device::Today();
    StartTimeData = FormatDate(today);
    return today;
}

bool HongBaoTimeData::IsDataTimeSpine()
{
    const LocalDate today = Device::Today();
    // A start of yesterday gives 1 and so a new day. An unset start has just become today, giving
    // 0, and a clock set back gives a negative number; both answer false. The seconds and the
    // envelope index are left untouched here.
    if ((today - GetStartTime()).count() < 1) {
        return false;
    }
    StartTimeData = FormatDate(today);
    return true;
}

}  // namespace nightjar::HongbaoStarter
