/*
 * Looks up the setting for the current language and applies its parts to a text. The lookups
 * return null when there is no manager, no setting for the language or no such part. The Change
 * methods first pass through CanChange, and then leave alone whatever has no replacement. The
 * setting is searched for afresh each time, so a change of language needs no reset here, but texts
 * already dressed must be passed in again.
 */
#include "services/localisation/font_localize_helper.h"

#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "foundation/logging/dlog.h"

namespace nightjar {

NIGHTJAR_CLASS(FontLocalizeHelper);

void FontLocalizeHelper::Describe(Type<FontLocalizeHelper>& type)
{
    type.Field("fontMaterialSettings", &FontLocalizeHelper::fontMaterialSettings);
}

const FontMaterialMappingSetting* FontLocalizeHelper::SearchSettingByLanguage(LocalizeManager::LanguageType lang) const
{
    const auto found =
        std::ranges::find_if(fontMaterialSettings, [lang](const auto& setting) { return setting.ContainsLang(lang); });
    // The pointer leads into the list itself, so it holds only while the list is not changed.
    return found == fontMaterialSettings.end() ? nullptr : &*found;
}

Ref<Font> FontLocalizeHelper::GetMappedFont() const
{
    const FontMaterialMappingSetting* setting = CurrentSetting();
    return setting ? setting->GetFont() : nullptr;
}

Ref<Material> FontLocalizeHelper::GetMappedMeshMaterial() const
{
    const FontMaterialMappingSetting* setting = CurrentSetting();
    return setting ? setting->TextMeshMaterial() : nullptr;
}

Ref<TextStyle> FontLocalizeHelper::GetMappedMaterial(const Text& text) const
{
    const FontMaterialMappingSetting* setting = CurrentSetting();
    return setting ? setting->GetMappedMaterial(text.GetStyle()) : nullptr;
}

void FontLocalizeHelper::ChangeFontText(Ref<Text> text) const
{
    // The font is optional in a setting, so having a setting is not enough.
    if (CanChange(static_cast<bool>(text), "No component Text!") && GetMappedFont()) {
        text->SetFont(GetMappedFont());
    }
}

void FontLocalizeHelper::ChangeFontTextMesh(Ref<WorldText> textMesh) const
{
    if (!CanChange(static_cast<bool>(textMesh), "No component WorldText!")) {
        return;
    }
    // Font and material are replaced independently, so a setting with only one of them changes
    // just that one.
    if (const Ref<Font> font = GetMappedFont()) {
        textMesh->SetFont(font);
    }
    if (const Ref<Material> material = GetMappedMeshMaterial()) {
        textMesh->SetMaterial(material);
    }
}

void FontLocalizeHelper::ChangeFontStyledText(Ref<Text> text) const
{
    if (!CanChange(static_cast<bool>(text), "No component Text with a style!")) {
        return;
    }
    // The text's present style is the key for the lookup, so it is read before the text is
    // touched.
    const Ref<TextStyle> style = GetMappedMaterial(*text);
    // CanChange has already shown that there is a setting, and its asset is a required field, so
    // neither is checked again.
    text->SetFont(CurrentSetting()->GetAsset());
    // A style without a counterpart stays on the text, which then has only its font changed.
    if (style) {
        text->SetStyle(style);
    }
}

const FontMaterialMappingSetting* FontLocalizeHelper::CurrentSetting() const
{
    const Ref<LocalizeManager> manager = LocalizeManager::Instance();
    return manager ? SearchSettingByLanguage(manager->Language()) : nullptr;
}

bool FontLocalizeHelper::CanChange(bool textGiven, std::string_view complaint) const
{
    // A missing text is reported only when there was something to apply. In a language without a
    // setting, the call ends silently.
    if (CurrentSetting() && !textGiven) {
        DLog::Error("{}", complaint);
    }
    return CurrentSetting() && textGiven;
}

}  // namespace nightjar
