#include "publisher/local/call_log.h"

namespace nightjar {
namespace {

/// The oldest are forgotten, so that an evening's play does not grow the memory.
constexpr std::size_t kMostCalls = 4000;

}  // namespace

void CallLog::RecordOnce(std::string service, std::string name, const std::string& argument)
{
    if (asked.emplace(name, argument).second) {
        Append({std::move(service), std::move(name), argument.empty() ? Json::array() : Json::array({argument})});
    }
}

void CallLog::Append(Call call)
{
    if (calls.size() == kMostCalls) {
        calls.pop_front();
    }
    calls.push_back(std::move(call));
}

}  // namespace nightjar
