/*
 * Reads and writes the single values that a palette touches, each a field of the current render
 * settings or a named property of a material, and carries them as a `PaletteValue`. The setting or
 * property kind that the caller passes decides which type is read or written. The functions at the
 * end turn a target into text instead, without touching its value.
 */
#include "services/palettes/palette_value.h"

#include "engine/render/material.h"
#include "engine/render/render_settings.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

// The array must list its fields in the order of the enum's first four members. A later one, such
// as FogDensity with index 4, makes `at` throw.
Color& ColorSetting(RenderSettingsType setting)
{
    RenderSettings& now = RenderSettings::Current();
    return *std::array{&now.ambientSky, &now.ambientEquator, &now.ambientGround, &now.fogColor}.at(
        static_cast<std::size_t>(setting));
}

// Whatever is neither FogDensity nor FogStart ends at `fogEnd`, colours included, so callers test
// `HoldsColor` first.
float& NumberSetting(RenderSettingsType setting)
{
    RenderSettings& now = RenderSettings::Current();
    if (setting == RenderSettingsType::FogDensity) {
        return now.fogDensity;
    }
    return setting == RenderSettingsType::FogStart ? now.fogStart : now.fogEnd;
}

}  // namespace

PaletteValue ReadRenderSetting(RenderSettingsType setting)
{
    return HoldsColor(setting) ? PaletteValue(ColorSetting(setting)) : PaletteValue(NumberSetting(setting));
}

void WriteRenderSetting(RenderSettingsType setting, const PaletteValue& value)
{
    if (HoldsColor(setting)) {
        ColorSetting(setting) = ValueAs<Color>(value);
    } else {
        NumberSetting(setting) = ValueAs<float>(value);
    }
}

PaletteValue ReadProperty(const Material& material, MaterialProperty kind, std::string_view name)
{
    switch (kind) {
    case MaterialProperty::Color:
        return material.GetColor(name);
    case MaterialProperty::Float:
        return material.GetFloat(name);
    case MaterialProperty::Integer:
        return material.GetInt(name);
    case MaterialProperty::Texture:
        return material.GetTexture(name);
    }
    // Reached only by a value outside the enum; the result then holds `std::monostate`.
    return {};
}

// Nothing is converted on the way: an int 3 written to a Float property arrives as 0, because
// `ValueAs` finds no float in the value.
void WriteProperty(Material& material, MaterialProperty kind, std::string_view name, const PaletteValue& value)
{
    switch (kind) {
    case MaterialProperty::Color:
        return material.SetColor(name, ValueAs<Color>(value));
    case MaterialProperty::Float:
        return material.SetFloat(name, ValueAs<float>(value));
    case MaterialProperty::Integer:
        return material.SetInt(name, ValueAs<int>(value));
    case MaterialProperty::Texture:
        return material.SetTexture(name, ValueAs<Ref<Texture>>(value));
    }
}

std::string MaterialSetting(const Material& material, std::string_view property)
{
    return property.empty() ? fmt::format("all of {}", material.Id())
                            : fmt::format("{} of {}", property, material.Id());
}

std::string VariableSetting(const Asset& variable)
{
    return variable.Id();
}

std::string RenderSetting(RenderSettingsType setting)
{
    return std::string(NameOf(setting));
}

}  // namespace nightjar
