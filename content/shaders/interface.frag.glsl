#include "common.glsl"

uniform sampler2D _Texture;
uniform sampler2D _Glyphs;

const float kGlyphRange = 22.4;  // texels from a distance of 0 to one of 1
const float kSharpening = -0.6;  // leans on the larger of two mipmaps

// The accent's red says what this is: 0 a plain box, a half a picture, 1 a glyph.
// For a glyph, green moves its edge outwards and blue blurs it.
void main()
{
    float texelsPerPixel = length(vec4(dFdx(vUv), dFdy(vUv))) * float(textureSize(_Glyphs, 0).x) * 0.7071;
    fragment = vColor;
    if (vAccent.r > 0.75) {
        float depth = textureLod(_Glyphs, vUv, 0.0).a - 0.5 + vAccent.g * 0.5;
        float ramp = max(texelsPerPixel / kGlyphRange, vAccent.b);
        // However small the text, the ramp must end before the glyph's box does.
        fragment.a *= clamp(depth / min(ramp, 1.0 - vAccent.g) + 0.5, 0.0, 1.0);
    } else if (vAccent.r > 0.25) {
        fragment *= texture(_Texture, vUv, kSharpening);
    }
}
