/*
 * Puts the context's whereabouts and the tag in front of a line and hands it to the platform log.
 * Write applies the tag and context filters after the header's level test, while Watch skips them
 * all.
 */
#include "foundation/logging/dlog.h"

#include "engine/base/log.h"

namespace nightjar::inline Zantric {
namespace {

std::string About(const Tracked* context, std::string_view text)
{
    return context ? fmt::format("{}: {}", context->Whereabouts(), text) : std::string(text);
}

}  // namespace

void DLog::Watch(std::string_view text, std::string_view watchName, const Tracked* context)
{
    Log::Info("{}\nCONSOLE:{{\"cmd\":\"Watch\" \"name\":\"{}\"}}", About(context, text), watchName);
}

void DLog::Write(const Heading& heading, bool isError, fmt::string_view format, fmt::format_args args)
{
    const Identity context = heading.context ? heading.context->GetIdentity() : Identity();
    // A line without a context has an empty identity, so it is dropped while a live currentContext
    // is set. Once that object dies, the restriction lapses.
    if (ignoreFilter.Contains(std::string(heading.filter)) || (currentContext.IsAlive() && context != currentContext)) {
        return;
    }
    const std::string line = About(heading.context, fmt::vformat(format, args));
    Log::Write(isError ? Severity::Error : Severity::Info,
               heading.filter.empty() ? line : fmt::format("{} {}", heading.filter, line));
}

}  // namespace nightjar::inline Zantric
