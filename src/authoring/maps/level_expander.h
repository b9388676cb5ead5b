#pragma once

#include "engine/content/content_errors.h"

namespace nightjar {

/// Rewrites a file that has a `map` into the scene that it stands for. docs/levels.md describes such files.
void ExpandLevel(Node& document, ContentErrors& errors);

}  // namespace nightjar
