#pragma once

#include "edition/envelopes/time_data.h"
#include "edition/envelopes/windows/hongbao_ui.h"

namespace nightjar {
class Text;
}

namespace nightjar::HongbaoStarter {

class HongbaoData;

/// Offers one red envelope, the new player's or the next timed one, and adds it to the balance when claimed.
class HongbaoWin : public HongbaoUI {
public:
    static constexpr int kNewUser = 0;
    static constexpr int kTimed = 1;  // any other kind is timed too

    void Show(Handler handler, int t) override;
    void OnClick_ButtonClaim();

    static void Describe(Type<HongbaoWin>& type);

private:
    Ref<Text> txtAmount;
    Ref<Text> title;
    Ref<TimeData> _timeData;
    float _show_hongbao = 8.88f;  // yuan
    bool isnew = true;
    int _node = 0;
    Ref<HongbaoData> _hongbaoIns;
    TimeNodesInfo info;
};

}  // namespace nightjar::HongbaoStarter
