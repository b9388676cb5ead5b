#pragma once

#include "services/localisation/font_material_mapping_setting.h"

namespace nightjar {

class Text;
class WorldText;

/// Gives texts the font and dress that the current language needs. A language without a setting changes nothing.
class FontLocalizeHelper : public SingletonMono<FontLocalizeHelper> {
public:
    /// The first that lists `lang`, or null.
    const FontMaterialMappingSetting* SearchSettingByLanguage(LocalizeManager::LanguageType lang) const;

    Ref<Font> GetMappedFont() const;
    Ref<Material> GetMappedMeshMaterial() const;
    Ref<TextStyle> GetMappedMaterial(const Text& text) const;

    void ChangeFontText(Ref<Text> text) const;
    void ChangeFontTextMesh(Ref<WorldText> textMesh) const;
    void ChangeFontStyledText(Ref<Text> text) const;

    static void Describe(Type<FontLocalizeHelper>& type);

private:
    const FontMaterialMappingSetting* CurrentSetting() const;
    /// Whether there is both a setting and a text to change.
    bool CanChange(bool textGiven, std::string_view complaint) const;

    List<FontMaterialMappingSetting> fontMaterialSettings;
};

}  // namespace nightjar
