/*
 * Stores a material's values by name in one map for each kind, and reads them back through a
 * shared lookup. The setters go through `Put`, while colours, floats and vectors are read through
 * `Find`, which falls back on the shader's defaults. Textures have a lookup of their own. The
 * tweens use the same getters and setters, so a tweened value is stored like one set by hand.
 */
#include "engine/render/material.h"

#include "engine/content/type.h"

namespace nightjar {
namespace {

// Looks before adding, so that a new key is made only for a property the map does not hold yet.
template <class Value>
void Put(PropertyMap<Value>& map, std::string_view property, const Value& value)
{
    if (const auto found = map.find(property); found != map.end()) {
        found->second = value;
    } else {
        map.emplace(property, value);
    }
}

}  // namespace

NIGHTJAR_CLASS(Material);

void Material::Describe(Type<Material>& type)
{
    type.Field("shader", &Material::shader).Required();
    type.Field("blend", &Material::blend);
    type.Field("cull", &Material::cull);
    type.Field("queue", &Material::queue);
    type.Field("depthTest", &Material::depthTest);
    type.Field("depthWrite", &Material::depthWrite);
    type.Field("colors", &Material::colors);
    type.Field("floats", &Material::floats);
    type.Field("vectors", &Material::vectors);
    type.Field("textures", &Material::textures);
    type.Field("keywords", &Material::keywords);
}

// The kinds are tried in a fixed order. If one name is held both as a float and as a colour, the
// float is read, whichever was set last.
std::optional<Vec4> Material::Find(std::string_view property) const
{
    if (const auto found = floats.find(property); found != floats.end()) {
        // A float fills all four parts, so 0.5 read as a colour is a half clear grey.
        return Vec4(found->second);
    }
    if (const auto found = colors.find(property); found != colors.end()) {
        return found->second.ToVec4();
    }
    if (const auto found = vectors.find(property); found != vectors.end()) {
        return found->second;
    }
    return shader ? shader->DefaultOf(property) : std::nullopt;
}

Color Material::GetColor(std::string_view property) const
{
    const Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

// Shader defaults play no part here: a texture that is not held reads as null.
Ref<Texture> Material::GetTexture(std::string_view property) const
{
    const auto found = textures.find(property);
    return found == textures.end() ? nullptr : found->second;
}

void Material::SetColor(std::string_view property, Color color)
{
    Put(colors, property, color);
}

void Material::SetFloat(std::string_view property, float value)
{
    Put(floats, property, value);
}

void Material::SetVector(std::string_view property, Vec4 value)
{
    Put(vectors, property, value);
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture)
{
    Put(textures, property, texture);
}

Tween Material::TweenColor(const std::string& property, Color to, float seconds)
{
    // The name is captured by value, since the tween goes on using it after this call has
    // returned.
    const auto get = [this, property] { return GetColor(property); };
    return TweenValue(this, get, [this, property](Color color) { SetColor(property, color); }, to, seconds);
}

Tween Material::TweenAlpha(float to, float seconds)
{
    // Reads the present colour at each step and replaces only its alpha, so changes made to the
    // rest meanwhile survive. If the material holds no colour yet, the first step stores the
    // default one with the new alpha.
    const auto set = [this](float alpha) { SetColor(GetColor().WithAlpha(alpha)); };
    return TweenValue(this, [this] { return GetColor().a; }, set, to, seconds);
}

Tween Material::TweenFloat(const std::string& property, float to, float seconds)
{
    const auto get = [this, property] { return GetFloat(property); };
    return TweenValue(this, get, [this, property](float value) { SetFloat(property, value); }, to, seconds);
}

bool Material::HasKeyword(std::string_view keyword) const
{
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool on)
{
    // Erasing first keeps each keyword in the list once. Turning on one that is already there
    // moves it to the end.
    std::erase(keywords, keyword);
    if (on) {
        keywords.emplace_back(keyword);
    }
}

void Material::CopyFrom(const Material& other)
{
    if (&other != this) {
        CopyFields(other, *this);
    }
}

}  // namespace nightjar
