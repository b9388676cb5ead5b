#pragma once

#include "engine/base/event.h"

#include <string>
#include <utility>

#include <fmt/format.h>

namespace nightjar {

enum class Severity {
    Info,
    Warning,
    Error,
    Notice,  ///< something the player must be told, such as a save that was set aside
    Fault,   ///< a programming error; it fails any test that did not expect it
};

struct LogEntry {
    Severity severity;
    std::string text;
};

/// The platform log. Lines go to standard error and to whoever listens.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Severity severity, std::string text);

    /// While off, information and warnings are dropped. Errors, notices and faults always get through.
    static void SetEnabled(bool enabled);

    /// Raised for every line that is not dropped, except those that its own handlers write.
    static Event<const LogEntry&>& EventWritten();
};

}  // namespace nightjar
