#pragma once

#include "engine/content/mention.h"

namespace nightjar {

/// A moment of a clip that calls a described method, by name.
///
/// It goes to every component that has the method, enabled or not, on the animator's object, or failing that on the
/// nearest object above it that has one.
struct ClipEvent {
    static void Describe(Type<ClipEvent>& type);

    /// Each receiver is a fault boundary of its own.
    void Send(const Object& animated) const;
    void Check(const Object& animated, Complaints& complaints) const;

    float at = 0;  // seconds
    Mention call;
    std::optional<Mention> with;  // the method's constant argument
    bool optional = false;        // some who play the clip have no such method
};

}  // namespace nightjar
