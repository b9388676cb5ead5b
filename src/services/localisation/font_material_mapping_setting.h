#pragma once

#include "services/localisation/localize_manager.h"

namespace nightjar {

class Font;
class Material;
class TextStyle;

/// The fonts for one group of languages, and the dress that suits them. A styled text's material is its `TextStyle`.
class FontMaterialMappingSetting {
public:
    struct MaterialsTuple {
        static void Describe(Type<MaterialsTuple>& type);

        Ref<TextStyle> Key;
        Ref<TextStyle> Value;  // takes its place
    };

    /// For styled texts.
    Ref<Font> GetAsset() const { return asset; }
    /// For plain texts and those in the world.
    Ref<Font> GetFont() const { return font; }
    Ref<Material> TextMeshMaterial() const { return textMeshMaterial; }

    bool ContainsLang(LocalizeManager::LanguageType lang) const { return langGroup.Contains(lang); }
    /// None if it stays as it is.
    Ref<TextStyle> GetMappedMaterial(Ref<TextStyle> sourceMaterial) const;

    static void Describe(Type<FontMaterialMappingSetting>& type);

private:
    List<LocalizeManager::LanguageType> langGroup;
    Ref<Font> asset;
    Ref<Font> font;
    Ref<Material> textMeshMaterial;
    List<MaterialsTuple> materials;
};

}  // namespace nightjar
