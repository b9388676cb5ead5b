#pragma once

#include "engine/content/content_errors.h"

#include <optional>
#include <string_view>

namespace nightjar {

/// Parses one YAML document. What does not parse goes to `errors` and gives nothing.
std::optional<Node> ParseYaml(const std::string& text, std::string fileName, ContentErrors& errors);

/// A document whose top is a map, read without libyaml where it is written in the plain shape of content files: block
/// maps and lists, plain and quoted scalars on one line, literal blocks and flow collections. Nothing for anything
/// else, broken or not, and otherwise the same nodes and lines as `ParseYaml`. `file` must be remembered already.
std::optional<Node> ReadCommonYaml(std::string_view text, std::string_view file);
/// The same as `ParseYaml`, by libyaml's events alone.
std::optional<Node> ParseYamlByEvents(const std::string& text, std::string fileName, ContentErrors& errors);

}  // namespace nightjar
