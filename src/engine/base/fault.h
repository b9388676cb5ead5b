#pragma once

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string_view>

namespace nightjar {

class Tracked;

/// A programming error found while running. It abandons the callback it happened in, and no more.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNoneRef(bool wasDestroyed);
[[noreturn]] void ThrowBadIndex(long long index, std::size_t count);

void ReportFault(const Tracked* where, std::string_view during, const std::exception& error);

/// The boundary round a step, routine, tween, timer or button: runs `callback`, and logs whatever it throws as a
/// fault of `where` (which may be null). Returns whether it ran to its end.
template <class Callback>
bool Guarded(const Tracked* where, std::string_view during, Callback&& callback)
{
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        ReportFault(where, during, error);
        return false;
    }
}

}  // namespace nightjar
