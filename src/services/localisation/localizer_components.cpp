/*
 * Fits an object's text and font to the language when the object starts. The text components share
 * `ChangeFont`, which picks the helper's method by the kind of text it finds on the object. The
 * message's key comes from the object's name, so renaming an object changes what it shows.
 */
#include "services/localisation/localizer_components.h"

#include "engine/text/strings.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "publisher/game_messages.h"
#include "services/localisation/font_localize_helper.h"

namespace nightjar {

NIGHTJAR_CLASS(TextAutoLocalizer);
NIGHTJAR_CLASS(FontAutoChanger);
NIGHTJAR_CLASS(LocalizeEnablingCondition);

void LocalizerComponent::ChangeFont() const
{
    const Ref<FontLocalizeHelper> fonts = FontLocalizeHelper::Instance();
    if (!fonts) {
        return;
    }
    // The styled case must come first, as the next branch takes any `Text`. A `WorldText` counts
    // only where there is no `Text`.
    if (const Ref<Text> text = Get<Text>(); text && text->GetStyle()) {
        fonts->ChangeFontStyledText(text);
    } else if (text) {
        fonts->ChangeFontText(text);
    } else if (const Ref<WorldText> inWorld = Get<WorldText>()) {
        fonts->ChangeFontTextMesh(inWorld);
    }
}

void TextAutoLocalizer::Describe(Type<TextAutoLocalizer>& type)
{
    type.Field("capitalize", &TextAutoLocalizer::capitalize);
    type.Rule([](const TextAutoLocalizer& localizer, Complaints& complaints) {
        if (!GameMessages::Find(localizer.Key())) {
            complaints.push_back("its object's name, '" + localizer.Key() + "', is no code in content/messages");
        }
    });
}

void TextAutoLocalizer::OnStart()
{
    const Ref<LocalizeManager> manager = LocalizeManager::Instance();
    const Ref<Lettering> lettering = Get<Lettering>();
    if (!manager || !lettering) {
        return;
    }
    // The font changes only along with the text, so a text left as authored keeps its authored
    // font too.
    if (const std::optional<std::string> text = manager->TryGetValue(Key())) {
        ChangeFont();
        lettering->SetText(capitalize ? ToUpper(*text) : *text);
    }
}

std::string TextAutoLocalizer::Key() const
{
    const std::string& name = GetObject().Name();
    // Copies made at run time must still find their message: `loc_hp (Clone)` gives `loc_hp`. The
    // mark is sought in lower case, but the name is cut with its own case kept.
    const std::size_t copyMark = ToLower(name).find("(clone)");
    return copyMark == std::string::npos ? name : std::string(Trim(name.substr(0, copyMark)));
}

void LocalizeEnablingCondition::Describe(Type<LocalizeEnablingCondition>& type)
{
    type.Field("language", &LocalizeEnablingCondition::language).Required();
    type.Field("enableIfMatch", &LocalizeEnablingCondition::enableIfMatch);
}

void LocalizeEnablingCondition::OnStart()
{
    // With `language` ru and `enableIfMatch` false, ru gives true == false and hides the object,
    // while en gives false == false and shows it.
    GetObject().SetActive((language == LocalizeManager::Instance()->Language()) == enableIfMatch);
}

}  // namespace nightjar
