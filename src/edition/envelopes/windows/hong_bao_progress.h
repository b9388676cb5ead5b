#pragma once

#include "edition/envelopes/time_data.h"
#include "engine/scene/component.h"

#include <chrono>
#include <optional>

namespace nightjar {
class Image;
class Rectangle;
class Text;
}  // namespace nightjar

namespace nightjar::HongbaoStarter {

class HongBaoTimeCtrl;

/// How far the day's time online has come towards the next timed envelope, refreshed once a second. Once the day's
/// envelopes are all claimed it shows what it last showed.
class HongBaoProgress : public Component {
public:
    /// Such as "1时5分3秒", or "5分3秒" below an hour.
    static std::string TimeText(int seconds);

    static void Describe(Type<HongBaoProgress>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void Refresh();

    Ref<Text> time_text;
    Ref<Text> time_text1;
    Ref<Image> progress_img;
    Ref<Rectangle> progress;  // unused
    Ref<Object> node;
    Ref<Text> node_text;
    Ref<HongBaoTimeCtrl> _instans;
    Ref<TimeData> _timeData;
    float progress_now = 0;
    std::chrono::seconds t{0};
    int nodelength = 0;
    float time_max = 86400;  // unused
    float TotleSecondTime = 0;
    std::string Totle_time = "00:00";
    float time = 1;  // since the last refresh, so that the first frame refreshes
    std::optional<TimeNodesInfo> info;
};

}  // namespace nightjar::HongbaoStarter
