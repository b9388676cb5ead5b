/*
 * Writes lines to standard error first and then hands them to listeners.
 */
#include "engine/base/log.h"

#include "engine/base/enum_names.h"

#include <cstdio>

namespace nightjar {
namespace {

bool chatty = true;
bool notifying = false;

}  // namespace

void Log::Write(Severity severity, std::string text)
{
    if (!chatty && severity < Severity::Error) {
        return;
    }
    std::fputs(fmt::format("[{}] {}\n", NameOf(severity), text).c_str(), stderr);
    // A listener may log, and so does Guarded when one throws. The flag lets such a line reach
    // standard error without raising the event again, which could recurse without end.
    if (!notifying) {
        notifying = true;
        Guarded(nullptr, "a log listener", [&] { EventWritten().Raise({severity, std::move(text)}); });
        notifying = false;
    }
}

void Log::SetEnabled(bool enabled)
{
    chatty = enabled;
}

Event<const LogEntry&>& Log::EventWritten()
{
    static Event<const LogEntry&> event;
    return event;
}

}  // namespace nightjar
