#pragma once

#include <string>
#include <typeinfo>

namespace nightjar {

/// A type's name as it is written in code, without the namespaces around it.
std::string TypeName(const std::type_info& type);

}  // namespace nightjar
