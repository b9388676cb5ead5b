#pragma once

#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"

namespace nightjar {

enum class Blend { Opaque, Alpha, Additive, Multiply };
enum class Cull { Back, Front, None };

/// When in a camera's picture something is drawn. Within one queue a lower sorting order comes first, and then,
/// among things that blend, the farther one.
enum class RenderQueue {
    Background,
    Opaque,
    Ground,       ///< floors: after the scenery that covers them, which spares their pixels
    Decal,        ///< what lies flat on the floor: cones, rings, blob shadows
    Transparent,  ///< glass, particles, sprites
    Top,
};

/// A shader with values for its named properties, and how its pixels join the picture. It is shared and mutable:
/// a change shows on every renderer that has it.
///
/// A property that it does not hold reads as the shader's default, or else as zero.
class Material : public Asset {
public:
    static constexpr std::string_view kColor = "_Color";
    /// The texture that a sprite, a glyph or a particle stands in for.
    static constexpr std::string_view kTexture = "_Texture";

    Ref<Shader> GetShader() const { return shader; }
    /// The properties stay.
    void SetShader(Ref<Shader> newShader) { shader = newShader; }

    Color GetColor(std::string_view property = kColor) const;
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    int GetInt(std::string_view property) const { return TruncateToInt(GetFloat(property)); }
    Vec4 GetVector(std::string_view property) const { return Find(property).value_or(Vec4(0)); }
    Ref<Texture> GetTexture(std::string_view property = kTexture) const;
    /// Any property but a texture, as a shader reads it.
    std::optional<Vec4> Find(std::string_view property) const;

    void SetColor(Color color) { SetColor(kColor, color); }
    void SetColor(std::string_view property, Color color);
    void SetFloat(std::string_view property, float value);
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetVector(std::string_view property, Vec4 value);
    void SetTexture(std::string_view property, Ref<Texture> texture);

    Tween TweenColor(Color to, float seconds) { return TweenColor(std::string(kColor), to, seconds); }
    Tween TweenColor(const std::string& property, Color to, float seconds);
    Tween TweenAlpha(float to, float seconds);
    Tween TweenFloat(const std::string& property, float to, float seconds);

    /// A keyword is defined as a macro in the shader, which is compiled once for each set of them.
    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool on);
    const List<std::string>& Keywords() const { return keywords; }

    bool ThrowsShadows() const { return blend == Blend::Opaque && queue == RenderQueue::Opaque; }

    /// Takes everything from `other`, its shader too.
    void CopyFrom(const Material& other);

    static void Describe(Type<Material>& type);

    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    RenderQueue queue = RenderQueue::Opaque;
    bool depthTest = true;
    bool depthWrite = true;

private:
    friend class Renderer;

    Ref<Shader> shader;
    PropertyMap<Color> colors;
    PropertyMap<float> floats;
    PropertyMap<Vec4> vectors;
    PropertyMap<Ref<Texture>> textures;
    List<std::string> keywords;
    bool belongsToRenderer = false;
};

}  // namespace nightjar
