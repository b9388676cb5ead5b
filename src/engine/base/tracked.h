#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace nightjar {

/// Names one life of one `Tracked`. The default value names nothing.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }

    auto operator<=>(const Identity&) const = default;

private:
    friend class Tracked;

    /// Never destroyed: statics of any file may be tracked, or hold references, until the very end.
    [[clang::no_destroy]] static constinit inline std::vector<std::uint32_t> generations;
};

/// The base of everything that a `Ref` can point at and that can own a subscription or a tween.
///
/// Its life ends when it is retired, which may be long before its memory is freed. A copy is a new life.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Identity GetIdentity() const { return identity; }
    bool IsAlive() const { return identity.IsAlive(); }

    /// How a log line points at this.
    virtual std::string Whereabouts() const;

protected:
    /// From now on every reference to this reads as none, and its subscriptions are over.
    void Retire();

private:
    Identity identity;
};

}  // namespace nightjar
