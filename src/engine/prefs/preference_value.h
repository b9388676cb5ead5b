#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace nightjar {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace nightjar
