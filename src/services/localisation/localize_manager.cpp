/*
 * Fills a table of the publisher's texts once, on waking, and answers lookups from it afterwards.
 * The language is read in the same step, so it and the texts stay fixed until the manager wakes
 * again. A key that the table lacks yields nothing, and callers such as `LocalizedString` then use
 * their own default.
 */
#include "services/localisation/localize_manager.h"

#include "engine/content/type.h"
#include "engine/text/strings.h"
#include "publisher/game_messages.h"
#include "publisher/publishers.h"
#include "services/localisation/localized_string.h"
#include "services/publishing/ostrel_wrapper.h"

namespace nightjar {

NIGHTJAR_CLASS(LocalizeManager);

void LocalizeManager::Describe(Type<LocalizeManager>& type)
{
    // What code shows by itself has no content to point at its message, so it is looked for here.
    type.Rule([](const LocalizeManager&, Complaints& complaints) {
        for (const LocalizedString* text : LocalizedConstants::All) {
            if (!GameMessages::Find(text->Key())) {
                complaints.push_back("the built-in text '" + text->Key() + "' is no code in content/messages");
            }
        }
    });
}

void LocalizeManager::OnWake()
{
    language = ParseEnum<LanguageType>(Publishers::A().Language()).value_or(defaultLanguage);
    kitLocalizeKeys = OstrelWrapper::LocalizeKeys();
    for (const std::string& code : kitLocalizeKeys) {
        if (OstrelWrapper::HasLocalizedString(code)) {
            // Codes without a text are left out, so a lookup gives none rather than an empty text.
            // A backslash followed by n becomes a real line break.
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
