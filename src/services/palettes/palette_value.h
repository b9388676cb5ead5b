#pragma once

#include "engine/base/ref.h"
#include "engine/content/asset.h"
#include "engine/math/gradient.h"

#include <variant>

namespace nightjar {

class Material;
class Sprite;
class Texture;

/// Anything that a palette can write into the scene, or nothing.
using PaletteValue =
    std::variant<std::monostate, bool, int, float, Color, Vec3, Ref<Texture>, Ref<Material>, Ref<Sprite>, Gradient>;

/// The value if it is a `T`, and otherwise a default one.
template <class T>
T ValueAs(const PaletteValue& value)
{
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

enum class RenderSettingsType { SkyColor, EquatorColor, GroundColor, FogColor, FogDensity, FogStart, FogEnd };

inline bool HoldsColor(RenderSettingsType setting)
{
    return setting <= RenderSettingsType::FogColor;
}

PaletteValue ReadRenderSetting(RenderSettingsType setting);
void WriteRenderSetting(RenderSettingsType setting, const PaletteValue& value);

/// In the order in which both kinds of palette number them.
enum class MaterialProperty { Color, Float, Integer, Texture };

PaletteValue ReadProperty(const Material& material, MaterialProperty kind, std::string_view name);
void WriteProperty(Material& material, MaterialProperty kind, std::string_view name, const PaletteValue& value);

// What a palette sets, in words that both kinds of palette share, so that two palettes can be compared. An empty
// property is the whole material.
std::string MaterialSetting(const Material& material, std::string_view property);
std::string VariableSetting(const Asset& variable);
std::string RenderSetting(RenderSettingsType setting);

}  // namespace nightjar
