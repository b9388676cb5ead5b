#pragma once

#include "engine/content/codec.h"

#include <array>
#include <string>

namespace nightjar {

/// A text for the player: a message's key, and what to show when the publisher has no such message.
///
/// Content writes just the key, and the message's English text is the default; or `{key: ..., defaultValue: ...}`.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string key, std::string defaultValue)
        : key(std::move(key)), defaultValue(std::move(defaultValue))
    {}

    /// Looked up afresh every time.
    const std::string& Value() const;
    operator const std::string&() const { return Value(); }

    const std::string& Key() const { return key; }
    /// Whether it has been read yet.
    bool IsLocalized() const { return isLocalized; }

    static void Describe(Type<LocalizedString>& type);

private:
    friend struct Codec<LocalizedString>;

    std::string key;
    std::string defaultValue;
    mutable std::string localizedValue;
    mutable bool isLocalized = false;
};

NIGHTJAR_DECLARE_CODEC(LocalizedString);

/// The texts that code shows by itself.
struct LocalizedConstants {
    static inline const LocalizedString Contract{"loc_contract", "CONTRACT"};
    static inline const LocalizedString DoubleKill{"loc_doublekill", "DOUBLE KILL!"};
    static inline const LocalizedString TripleKill{"loc_triplekill", "TRIPLE KILL!"};
    static inline const LocalizedString Rampage{"loc_rampage", "RAMPAGE!!!"};
    static inline const LocalizedString ComingSoon{"loc_comingsoon", "COMING SOON!"};
    static inline const LocalizedString Of{"loc_of", "OF"};
    static inline const LocalizedString Lvl{"loc_lvl", "LVL"};
    static inline const LocalizedString Hp{"loc_hp", "HP"};
    static inline const LocalizedString GemRushText{"loc_gemrush_intro", "FIND THEM ALL!"};
    static inline const LocalizedString NotEnoughMoney{"loc_shop_nomoney", "NOT ENOUGH MONEY"};

    static constexpr std::array<const LocalizedString*, 10> All{
        &Contract, &DoubleKill, &TripleKill, &Rampage, &ComingSoon, &Of, &Lvl, &Hp, &GemRushText, &NotEnoughMoney,
    };
};

}  // namespace nightjar
