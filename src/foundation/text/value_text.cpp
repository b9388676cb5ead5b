#include "foundation/text/value_text.h"

#include "foundation/text/string_ext.h"

namespace nightjar::inline Zantric {
namespace {

template <class... Floats>
std::string TupleText(Floats... numbers)
{
    constexpr int kMostDecimals = 3;
    return '(' + Join(std::array{ToRoundedText(numbers, kMostDecimals)...}, ", ") + ')';
}

}  // namespace

std::string ValueText(bool value)
{
    return StringExt::FlagText(value);
}

std::string ValueText(int value)
{
    return ToText(value);
}

std::string ValueText(float value)
{
    return ToText(value);
}

std::string ValueText(const std::string& value)
{
    return value;
}

std::string ValueText(Color value)
{
    return TupleText(value.r, value.g, value.b, value.a);
}

std::string ValueText(Vec2 value)
{
    return TupleText(value.x, value.y);
}

std::string ValueText(Vec3 value)
{
    return TupleText(value.x, value.y, value.z);
}

std::string ValueText(Quat value)
{
    return TupleText(value.x, value.y, value.z, value.w);
}

std::string TruncatedText(float value, int decimals, bool addZeros)
{
    // Cutting the text rather than the number keeps 0.7 from showing as 0.69.
    const std::vector<std::string> pieces = Split(ToText(value), '.');
    std::string digits = pieces.size() > 1 ? pieces[1] : "";
    digits.resize(std::max(decimals, 0), '0');

    const std::size_t significant = digits.find_last_not_of('0') + 1;
    if (!addZeros) {
        digits.resize(significant);
    }
    const std::string whole = pieces[0] == "-0" && significant == 0 ? "0" : pieces[0];
    return digits.empty() ? whole : whole + '.' + digits;
}

}  // namespace nightjar::inline Zantric
