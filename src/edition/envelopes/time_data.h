#pragma once

#include "engine/content/asset.h"
#include "engine/content/type.h"

namespace nightjar::HongbaoStarter {

/// One timed red envelope of a day: when it comes, and what it holds.
struct TimeNodesInfo {
    static void Describe(Type<TimeNodesInfo>& type);

    /// In yuan, for the balance that it would be added to.
    float AmountFor(float balance) const;

    std::string _time_node;  // the label on the progress bar
    int second_time = 0;     // of online time on the day
    float mini_amount = 0;   // once the balance is near the cash-out
    float max_amount = 0;
};

/// The day's timed envelopes, in the order in which they come.
class TimeData : public Asset {
public:
    static void Describe(Type<TimeData>& type);

    List<TimeNodesInfo> _listTimeNodes;

private:
    void Check(Complaints& complaints) const;
};

}  // namespace nightjar::HongbaoStarter
