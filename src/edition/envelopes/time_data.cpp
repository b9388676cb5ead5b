/*
 * Decides what a timed envelope pays for a given balance, and checks the envelope list as content.
 * The order and the positive times that Check asks for let other code walk the list by index and
 * divide by a time.
 */
#include "edition/envelopes/time_data.h"

#include "edition/envelopes/hongbao_data.h"

#include <cmath>

#include <fmt/format.h>

namespace nightjar::HongbaoStarter {
namespace {

// Below the first the larger amount is given, and from the cash-out threshold on nothing.
constexpr float kSmallerAmountsFrom = 25;

bool HasOneDecimalAtMost(float amount)
{
    // Tenths such as 0.3 are not exact in binary, hence the tolerance. 0.25 gives 2.5, which is
    // 0.5 away from a whole number, and fails.
    const float tenths = amount * 10;
    return std::abs(tenths - std::round(tenths)) < 1e-3f;
}

}  // namespace

NIGHTJAR_CLASS(TimeData);

void TimeNodesInfo::Describe(Type<TimeNodesInfo>& type)
{
    type.Field("_time_node", &TimeNodesInfo::_time_node).Required();
    type.Field("second_time", &TimeNodesInfo::second_time).Required();
    type.Field("mini_amount", &TimeNodesInfo::mini_amount).Required();
    type.Field("max_amount", &TimeNodesInfo::max_amount).Required();
}

float TimeNodesInfo::AmountFor(float balance) const
{
    // A balance of 24.9 gets max_amount, 25 gets mini_amount, and 30 gets 0.
    if (balance < kSmallerAmountsFrom) {
        return max_amount;
    }
    return balance < HongbaoData::TIXIAN_CASH ? mini_amount : 0;
}

void TimeData::Describe(Type<TimeData>& type)
{
    type.Field("_listTimeNodes", &TimeData::_listTimeNodes).Required();
    type.Rule(&TimeData::Check);
}

void TimeData::Check(Complaints& complaints) const
{
    int previous = 0;
    for (const TimeNodesInfo& node : _listTimeNodes) {
        if (node.second_time <= previous) {
            complaints.push_back(
                fmt::format("envelope '{}' must come later than the one before, and after 0 seconds", node._time_node));
        }
        // Moves on even after a complaint, so each envelope is measured against its direct
        // neighbour: times of 60, 30 and 40 complain once, at 30.
        previous = node.second_time;
        if (node._time_node.empty()) {
            complaints.emplace_back("every envelope needs a label for the progress bar");
        }
        for (const float amount : {node.mini_amount, node.max_amount}) {
            if (amount < 0 || !HasOneDecimalAtMost(amount)) {
                complaints.push_back(
                    fmt::format("envelope '{}' must hold amounts of at most one decimal", node._time_node));
            }
        }
    }
}

}  // namespace nightjar::HongbaoStarter
