/*
 * Words the faults found at run time, and logs the exceptions that Guarded catches.
 */
#include "engine/base/fault.h"

#include "engine/base/log.h"
#include "engine/base/tracked.h"

namespace nightjar {

void ThrowNoneRef(bool wasDestroyed)
{
    throw Fault(wasDestroyed ? "used a reference whose target is destroyed" : "used a reference to nothing");
}

void ThrowBadIndex(long long index, std::size_t count)
{
    throw Fault(fmt::format("index {} is outside a list of {}", index, count));
}

void ReportFault(const Tracked* where, std::string_view during, const std::exception& error)
{
    const std::string place = where ? fmt::format("{} of {}", during, where->Whereabouts()) : std::string(during);
    // This severity ranks above Error, so Log::Write lets the line through even while logging is
    // switched off.
    Log::Write(Severity::Fault, fmt::format("{}: {}", place, error.what()));
}

}  // namespace nightjar
