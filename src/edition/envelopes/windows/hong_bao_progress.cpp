/*
 * Shows the online time and how much of the wait for the next envelope has passed. The count and
 * the envelope index come from HongBaoTimeCtrl, while the envelopes come from this component's own
 * list, so the two must describe the same envelopes.
 */
#include "edition/envelopes/windows/hong_bao_progress.h"

#include "edition/envelopes/hong_bao_time_ctrl.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace nightjar::HongbaoStarter {
namespace {

constexpr float kRefreshSeconds = 1;

}  // namespace

NIGHTJAR_CLASS(HongBaoProgress);

void HongBaoProgress::Describe(Type<HongBaoProgress>& type)
{
    type.Field("time_text", &HongBaoProgress::time_text).Required();
    type.Field("time_text1", &HongBaoProgress::time_text1).Required();
    type.Field("progress_img", &HongBaoProgress::progress_img).Required();
    type.Field("progress", &HongBaoProgress::progress);
    type.Field("node", &HongBaoProgress::node).Required();
    type.Field("node_text", &HongBaoProgress::node_text).Required();
    type.Field("_timeData", &HongBaoProgress::_timeData).Required();
}

std::string HongBaoProgress::TimeText(int seconds)
{
    // 3903 seconds split into 1, 5 and 3, and 303 into 0, 5 and 3, where the hour is left out.
    // Hours do not wrap at 24.
    const std::chrono::hh_mm_ss parts{std::chrono::seconds(seconds)};
    std::string text = fmt::format("{}分{}秒", parts.minutes().count(), parts.seconds().count());
    if (parts.hours().count() != 0) {
        text.insert(0, fmt::format("{}时", parts.hours().count()));
    }
    return text;
}

void HongBaoProgress::OnStart()
{
    if (!_instans) {
        _instans = HongBaoTimeCtrl::inst();
    }
}

void HongBaoProgress::OnFrame()
{
    time += Time::Delta();
    if (time >= kRefreshSeconds) {
        // Dropping the remainder does no harm to the shown time, which is read from the controller
        // and not added up here.
        time = 0;
        Refresh();
    }
}

void HongBaoProgress::Refresh()
{
    TotleSecondTime = static_cast<float>(_instans->TotleSecondTime());
    nodelength = _instans->TimeNodes();
    t = std::chrono::seconds(_instans->TotleSecondTime());
    Totle_time = TimeText(static_cast<int>(t.count()));
    const List<TimeNodesInfo>& nodes = _timeData->_listTimeNodes;
    // An index past the end means that no envelope is left; returning here avoids the lookup and
    // leaves the texts and the bar alone.
    if (nodelength >= nodes.Count()) {
        return;
    }
    info = nodes[nodelength];
    time_text->SetText(Totle_time);
    // 150 of 300 seconds fill half the bar. TimeData's check keeps the divisor above zero.
    progress_now = TotleSecondTime / static_cast<float>(info->second_time);
    progress_img->SetFillAmount(progress_now);
    time_text1->SetText(info->_time_node);
    node_text->SetText(info->_time_node);
    node->SetActive(info.has_value());
}

}  // namespace nightjar::HongbaoStarter
