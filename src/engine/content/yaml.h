#pragma once

#include "engine/content/content_errors.h"

#include <optional>

namespace nightjar {

/// Parses one YAML document. What does not parse goes to `errors` and gives nothing.
std::optional<Node> ParseYaml(const std::string& text, std::string fileName, ContentErrors& errors);

}  // namespace nightjar
