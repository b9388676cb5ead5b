#pragma once

#include "foundation/singletons/singleton_mono.h"

#include <map>
#include <optional>

namespace nightjar {

/// Holds the publisher's texts in the device's language, for the length of a level.
class LocalizeManager : public SingletonMono<LocalizeManager> {
public:
    /// Named as the publisher reports them.
    enum class LanguageType { none, en, ru, de, fr, es, it, ja, zh, ko, ar, pt, hi };

    LanguageType Language() const { return language; }
    std::optional<std::string> TryGetValue(std::string_view key) const;

    static void Describe(Type<LocalizeManager>& type);

private:
    static constexpr LanguageType defaultLanguage = LanguageType::en;

    void OnWake() override;

    LanguageType language = defaultLanguage;
    List<std::string> kitLocalizeKeys;
    std::map<std::string, std::string, std::less<>> localizationData;
};

}  // namespace nightjar
