#pragma once

#include "engine/base/list.h"
#include "engine/base/tracked.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace nightjar::inline Zantric {

/// The levelled logger. It is silent unless a developer turns `writing` on, and a line that does not pass is not even
/// formatted, so nothing may depend on what it logs.
///
///     DLog::Error("Wrong target for device!");
///     DLog::Log({DLog::Level::Verbose, this}, "{} has {} keys", GetObject().Name(), keys);
class DLog {
public:
    /// A higher one is more detailed.
    enum class Level { None, Critical, Normal, Verbose, UltraVerbose };

    /// What a line is filed under.
    struct Heading {
        Level level = Level::Normal;
        const Tracked* context = nullptr;
        std::string_view filter;
    };

    static constexpr std::string_view kLibraryTag = "Zantric";
    static constexpr std::string_view kTimerTag = "TIMER[Zantric]";
    static constexpr std::string_view kPoolTag = "POOL[Zantric]";
    static constexpr std::string_view kInputTag = "INPUT[Zantric]";
    static constexpr std::string_view kCollisionTag = "COLLISION[Zantric]";
    static constexpr std::string_view kDestructionTag = "DESTRUCTION[Zantric]";
    static constexpr std::string_view kShootingTag = "SHOOTING[Zantric]";

    static inline bool writing = false;
    /// The most detailed level that passes.
    static inline Level currentLevel = Level::Normal;
    /// If set, only the lines about this pass.
    static inline Identity currentContext;
    /// The tags whose lines never pass.
    static inline List<std::string> ignoreFilter;

    template <class... Args>
    static void Log(const Heading& heading, fmt::format_string<Args...> format, Args&&... args)
    {
        if (Passes(heading.level)) {
            Write(heading, false, format, fmt::make_format_args(args...));
        }
    }

    template <class... Args>
    static void Error(const Heading& heading, fmt::format_string<Args...> format, Args&&... args)
    {
        if (Passes(heading.level)) {
            Write(heading, true, format, fmt::make_format_args(args...));
        }
    }

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args)
    {
        Log(Heading(), format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Error(Heading(), format, std::forward<Args>(args)...);
    }

    /// Goes straight to the platform log, marked so that a log viewer can show it in place of the last of its name.
    static void Watch(std::string_view text, std::string_view watchName, const Tracked* context = nullptr);

private:
    static bool Passes(Level level) { return writing && level <= currentLevel; }
    static void Write(const Heading& heading, bool isError, fmt::string_view format, fmt::format_args args);
};

}  // namespace nightjar::inline Zantric
