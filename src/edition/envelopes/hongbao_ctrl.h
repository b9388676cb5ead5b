#pragma once

#include "engine/base/ref.h"

#include <functional>

namespace nightjar::HongbaoStarter {

class HongBaoTimeCtrl;

/// Whether the red envelopes are on, and the two ways into their windows.
///
/// The second publisher decides: its game parameter "hbsh", or, when the parameters do not come, whether it counts
/// the player as a default buyer.
class HongbaoCtrl {
public:
    using Handler = std::function<void()>;

    static inline bool isEnable = false;

    /// Decides once the parameters are known, then starts the timer and offers the new-user envelope.
    static void CheckShowHongbao(const Handler& handlerBack);
    static void ShowHongbaoWin(Handler handlerBack);
    static void ShowTixianWin(Handler handlerBack);

private:
    static void Decide(bool result, const Handler& handlerBack);

    static inline Ref<HongBaoTimeCtrl> timeCtrl;  // unused
};

}  // namespace nightjar::HongbaoStarter
