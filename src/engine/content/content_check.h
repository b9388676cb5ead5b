#pragma once

namespace nightjar {

class Library;

/// Loads every asset and template, and builds every scene without waking it, so that all errors are found in one run.
void CheckContent(Library& library);

}  // namespace nightjar
