/*
 * Counts played seconds in a saved record and offers the timed envelope once the current time node
 * is reached. A single controller is made from a template on first use and survives scene loads,
 * so the count runs on between levels. StarTotalTime must be called for the counting to begin.
 */
#include "edition/envelopes/hong_bao_time_ctrl.h"

#include "edition/envelopes/hong_bao_time_data.h"
#include "edition/envelopes/time_data.h"
#include "edition/envelopes/windows/hongbao_uis.h"
#include "edition/envelopes/windows/hongbao_win.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"

namespace nightjar::HongbaoStarter {

NIGHTJAR_CLASS(HongBaoTimeCtrl);

void HongBaoTimeCtrl::Describe(Type<HongBaoTimeCtrl>& type)
{
    type.Field("inited", &HongBaoTimeCtrl::inited);
    type.Field("_timeData", &HongBaoTimeCtrl::_timeData).Required();
}

HongBaoTimeCtrl& HongBaoTimeCtrl::inst()
{
    if (!shared) {
        shared = Instantiate(Content::Load<HongBaoTimeCtrl>(kTemplate));
    }
    return *shared;
}

void HongBaoTimeCtrl::OnWake()
{
    GetObject().SurviveLoads();
}

void HongBaoTimeCtrl::StarTotalTime()
{
    // The old routine is stopped first; two running together would add two seconds for each real
    // one.
    _totalTime.Stop();
    _totalTime = StartRoutine(TotalTime());
}

Routine HongBaoTimeCtrl::TotalTime()
{
    while (true) {
        co_await RealSeconds(1);
        SetTotleSecondTime(TotleSecondTime() + 1);
        // Checked before the nodes, so a reset takes effect within the same tick.
        if (HongBaoTimeData::inst().IsDataTimeSpine()) {
            SetTotleSecondTime(0);
            SetTimeNodes(0);
        }
        const List<TimeNodesInfo>& nodes = _timeData->_listTimeNodes;
        // The count is tested first, so that once the last node is passed nothing is read beyond
        // the list.
        if (TimeNodes() < nodes.Count() && TotleSecondTime() >= nodes[TimeNodes()].second_time) {
            // Again every second until it is claimed.
            HongbaoUIs::inst().Show<HongbaoWin>(nullptr, HongbaoWin::kTimed);
        }
    }
}

int HongBaoTimeCtrl::TotleSecondTime() const
{
    return HongBaoTimeData::inst().totleSecondTime;
}

void HongBaoTimeCtrl::SetTotleSecondTime(int seconds)
{
    HongBaoTimeData& record = HongBaoTimeData::inst();
    record.totleSecondTime = seconds;
    // Saved with each change, so the seconds counted are written every tick.
    record.Save();
}

int HongBaoTimeCtrl::TimeNodes() const
{
    return HongBaoTimeData::inst()._timeNodes;
}

void HongBaoTimeCtrl::SetTimeNodes(int node)
{
    HongBaoTimeData& record = HongBaoTimeData::inst();
    record._timeNodes = node;
    record.Save();
}

}  // namespace nightjar::HongbaoStarter
