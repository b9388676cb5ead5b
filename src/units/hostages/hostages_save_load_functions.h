#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "units/hostages/hostage_ai.h"

#include <string_view>

namespace nightjar {

/// Carries the freed hostages from one floor of a contract to the next: how many, and one letter for each one's sex in
/// queue order.
class HostagesSaveLoadFunctions {
public:
    static constexpr std::string_view maleStr = "M";
    static constexpr std::string_view femaleStr = "F";
    static constexpr std::string_view PREF_HOSTAGES_AMOUNT = "G_Mode_HostagesAmount";
    static constexpr std::string_view PREF_SEXES = "G_HOSTAGE_SEXES";

    static int GetHostagesAmount();
    static void SaveState(const List<Ref<HostageAI>>& hostageQueue);
    static void LoadSexes(const List<Ref<HostageAI>>& hostageQueue);
    /// A missing or unreadable letter is logged, and the hostage is left to draw its sex at random.
    static void SetHostageSex(HostageAI& hostage, std::string_view prefStr, int index);

    /// A fault for one that has none.
    static std::string_view FromSexToChar(HostageAI::Sex sex);
    /// A fault for anything but the two letters.
    static HostageAI::Sex FromCharToSex(char sexChar);
};

}  // namespace nightjar
