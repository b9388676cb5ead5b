/*
 * Describes one language group's fonts and materials, and finds the style that replaces a given
 * one.
 */
#include "services/localisation/font_material_mapping_setting.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/ui/font.h"
#include "engine/ui/text_style.h"

namespace nightjar {

void FontMaterialMappingSetting::MaterialsTuple::Describe(Type<MaterialsTuple>& type)
{
    type.Field("Key", &MaterialsTuple::Key).Required();
    type.Field("Value", &MaterialsTuple::Value).Required();
}

void FontMaterialMappingSetting::Describe(Type<FontMaterialMappingSetting>& type)
{
    type.Field("langGroup", &FontMaterialMappingSetting::langGroup).Required();
    // The asset is required because styled texts take it unchecked. The font and the mesh material
    // may be left out, and FontLocalizeHelper tests for them.
    type.Field("asset", &FontMaterialMappingSetting::asset).Required();
    type.Field("font", &FontMaterialMappingSetting::font);
    type.Field("textMeshMaterial", &FontMaterialMappingSetting::textMeshMaterial);
    type.Field("materials", &FontMaterialMappingSetting::materials);
}

Ref<TextStyle> FontMaterialMappingSetting::GetMappedMaterial(Ref<TextStyle> sourceMaterial) const
{
    // Pairs are searched in authored order and compared by key, so of two pairs with the same key
    // the first wins. A null result means that the style has no counterpart, and the caller keeps
    // the old one.
    const auto found = std::ranges::find(materials, sourceMaterial, &MaterialsTuple::Key);
    return found == materials.end() ? nullptr : found->Value;
}

}  // namespace nightjar
