#pragma once

#include "engine/math/color.h"
#include "engine/math/rotation.h"

#include <string>

namespace nightjar::inline Zantric {

// The plain text of each type that a variable can hold: "True", "3", "0.5", "(1, 2)".
std::string ValueText(bool value);
std::string ValueText(int value);
std::string ValueText(float value);
std::string ValueText(const std::string& value);
std::string ValueText(Color value);
std::string ValueText(Vec2 value);
std::string ValueText(Vec3 value);
std::string ValueText(Quat value);

/// At most so many decimals, cut off rather than rounded. Zeros at their end are left out unless `addZeros`.
std::string TruncatedText(float value, int decimals, bool addZeros);

}  // namespace nightjar::inline Zantric
