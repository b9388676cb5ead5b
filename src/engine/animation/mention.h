#pragma once

#include "engine/content/codec.h"

namespace nightjar {

/// The name of a pose, clip, state or parameter as content wrote it, kept with its line until it can be looked up.
struct Mention {
    bool IsEmpty() const { return name.empty(); }
    /// Reports a content error at this line, ending with the quoted name.
    void Complain(std::string_view message) const;

    std::string name;
    SourceLine where;
};

/// One name, or a list of them.
struct Mentions : std::vector<Mention> {};

NIGHTJAR_DECLARE_CODEC(Mention);
NIGHTJAR_DECLARE_CODEC(Mentions);

}  // namespace nightjar
