#pragma once

#include "engine/content/type.h"

#include <nlohmann/json_fwd.hpp>

namespace nightjar {

/// How reading a JSON text went. True when it was read.
struct [[nodiscard]] JsonResult {
    explicit operator bool() const { return error.empty(); }

    std::string error;
};

/// A float comes out with no more digits than tell it from its neighbours, an enumerator as its number.
nlohmann::ordered_json ToJsonValue(const Node& node);

namespace detail {

std::string WriteJson(const Class& type, const void* record);
JsonResult ReadJson(std::string_view text, const Class& type, void* record, void* scratch);

}  // namespace detail

/// A record's described fields as a JSON object on one line, in the order of their description.
template <class T>
std::string ToJson(const T& record)
{
    if constexpr (std::derived_from<T, Described>) {
        return detail::WriteJson(record.GetClass(), AddressOf(record));
    } else {
        return detail::WriteJson(ClassOf<T>(), &record);
    }
}

/// Reads a JSON object into a record's described fields. Fields that the text leaves out or gives as null keep their
/// values, and members that name no field are skipped, since the text may come from another version of the game.
/// If anything else is wrong with the text, the record stays as it was.
template <class T>
JsonResult FromJson(std::string_view text, T& record)
{
    if constexpr (std::derived_from<T, Described>) {
        const std::unique_ptr<Described> scratch = record.GetClass().Create();
        return detail::ReadJson(text, record.GetClass(), AddressOf(record), AddressOf(*scratch));
    } else {
        T scratch{};
        return detail::ReadJson(text, ClassOf<T>(), &record, &scratch);
    }
}

}  // namespace nightjar
