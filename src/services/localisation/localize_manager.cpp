#include "services/localisation/localize_manager.h"

#include "engine/content/type.h"
#include "engine/text/strings.h"
#include "publisher/publishers.h"
#include "services/publishing/ostrel_wrapper.h"

namespace nightjar {

NIGHTJAR_CLASS(LocalizeManager);

void LocalizeManager::OnWake()
{
    language = ParseEnum<LanguageType>(Publishers::A().Language()).value_or(defaultLanguage);
    kitLocalizeKeys = OstrelWrapper::LocalizeKeys();
    for (const std::string& code : kitLocalizeKeys) {
        if (OstrelWrapper::HasLocalizedString(code)) {
            localizationData.try_emplace(code, Replace(OstrelWrapper::GetLocalizedString(code), "\\n", "\n"));
        }
    }
}

std::optional<std::string> LocalizeManager::TryGetValue(std::string_view key) const
{
    const auto found = localizationData.find(key);
    return found == localizationData.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace nightjar
