#pragma once

#include "engine/content/node.h"

#include <string>
#include <vector>

namespace nightjar {

/// Everything found wrong with the content, each as `file:line: message` and each only once.
class ContentErrors {
public:
    void Add(SourceLine where, std::string_view message);

    const std::vector<std::string>& Lines() const { return lines; }
    bool Any() const { return !lines.empty(); }
    /// Counts repeats too, so it tells whether some piece of work met an error.
    int TimesAdded() const { return timesAdded; }

private:
    std::vector<std::string> lines;
    int timesAdded = 0;
};

}  // namespace nightjar
