#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace nightjar {

struct Enumerator {
    int value = 0;
    std::string_view name;
};

namespace detail {

inline constexpr int kLowestEnumerator = -1;
inline constexpr int kEnumeratorRange = 130;

/// The compiler spells a named value "[Value = Scope::Name]" and any other "[Value = (Scope)7]".
template <auto Value>
constexpr std::string_view SpellEnumerator()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class Enum, int... Offsets>
constexpr auto SpellEnumerators(std::integer_sequence<int, Offsets...>)
{
    constexpr std::array all{
        Enumerator{Offsets + kLowestEnumerator, SpellEnumerator<static_cast<Enum>(Offsets + kLowestEnumerator)>()}...};
    std::array<Enumerator, (!all[Offsets].name.empty() + ...)> named;
    auto next = named.begin();
    for (const Enumerator& enumerator : all) {
        if (!enumerator.name.empty()) {
            *next++ = enumerator;
        }
    }
    return named;
}

}  // namespace detail

/// The enumerators of an `enum class` whose values lie between -1 and 128, lowest first.
template <class Enum>
    requires std::is_enum_v<Enum>
std::span<const Enumerator> EnumeratorsOf()
{
    static constexpr auto kAll =
        detail::SpellEnumerators<Enum>(std::make_integer_sequence<int, detail::kEnumeratorRange>());
    return kAll;
}

/// The enumerator's name, or an empty text for a value that has none.
template <class Enum>
    requires std::is_enum_v<Enum>
std::string_view NameOf(Enum value)
{
    for (const Enumerator& enumerator : EnumeratorsOf<Enum>()) {
        if (enumerator.value == static_cast<int>(value)) {
            return enumerator.name;
        }
    }
    return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    for (const Enumerator& enumerator : EnumeratorsOf<Enum>()) {
        if (enumerator.name == name) {
            return static_cast<Enum>(enumerator.value);
        }
    }
    return std::nullopt;
}

}  // namespace nightjar
