#pragma once

#include <string>

namespace nightjar {

class Library;

/// Loads every asset and template, and builds every scene without waking it, so that all errors are found in one run.
void CheckContent(Library& library);
/// The same for one file, or one entry of a file of several assets.
void CheckContentFile(Library& library, const std::string& id);

}  // namespace nightjar
