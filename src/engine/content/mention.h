#pragma once

#include "engine/content/codec.h"

namespace nightjar {

/// A name that only the whole asset can make sense of, such as a colour's or a clip's, with the line to blame.
struct Mention {
    bool IsEmpty() const { return text.empty(); }
    /// Reports a content error at this line, ending with the quoted name.
    void Complain(std::string_view message) const;

    std::string text;
    SourceLine where;
};

/// One name, or a list of them.
struct Mentions : std::vector<Mention> {};

NIGHTJAR_DECLARE_CODEC(Mention);
NIGHTJAR_DECLARE_CODEC(Mentions);

}  // namespace nightjar
