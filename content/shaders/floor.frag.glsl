#include "lighting.glsl"

uniform vec4 _Color;
uniform vec4 _Color2;
uniform vec4 _LineColor;  // laid over the joints by its alpha
uniform vec2 _Size;       // of one tile or plank, in metres along x and z
uniform float _LineWidth;
uniform float _Variation;  // in brightness, from piece to piece
uniform sampler2D uOcclusion;

float Hash(vec2 cell)
{
    vec2 mixed = fract(cell * vec2(0.3183, 0.3679) + vec2(0.71, 0.113)) * 23.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y));
}

// How much of a pixel lies within `halfWidth` of a line that is `away` from its middle.
vec2 Cover(vec2 away, float halfWidth, vec2 pixel)
{
    return clamp((min(away + pixel * 0.5, halfWidth) - max(away - pixel * 0.5, -halfWidth)) / pixel, 0.0, 1.0);
}

// From -1 to 1 and back in each two cells, with its steps smoothed over a pixel.
vec2 Alternate(vec2 place, vec2 pixel)
{
    return clamp((abs(fract(place * 0.5 - 0.25) - 0.5) * 2.0 - 0.5) * 2.0 / pixel, -1.0, 1.0);
}

vec3 Pattern(vec2 ground)
{
#ifdef TURNED
    ground = ground.yx;
#endif
#ifdef DIAGONAL
    ground = vec2(ground.x + ground.y, ground.y - ground.x) * 0.70711;
#endif
    vec2 pixel = fwidth(ground) + 1e-5;
    vec2 place = ground / _Size;
#if defined(PLANKS)
    place.y += Hash(vec2(floor(place.x), 3.0));
#elif defined(BRICKS)
    place.x += floor(place.y) * 0.5;
#endif
    vec2 inCell = fract(place);
    float chance = Hash(floor(place));
    vec2 joint = Cover(min(inCell, 1.0 - inCell) * _Size, _LineWidth * 0.5, pixel);
    float second = chance;
    float brightness = 1.0 + (fract(chance * 7.0) - 0.5) * _Variation;

#if defined(CHECKER) || defined(CARPET)
    vec2 sides = Alternate(place, pixel / _Size);
    second = 0.5 + 0.5 * sides.x * sides.y;
#elif defined(STRIPES)
    second = 0.5 + 0.5 * Alternate(place, pixel / _Size).x;
#endif

#if defined(CARPET)
    // The pile of neighbouring squares lies crosswise.
    vec2 ribs = (abs(fract(place * 7.0) - 0.5) - 0.25) * clamp(1.6 - pixel / _Size * 21.0, 0.0, 1.0);
    brightness += mix(ribs.x, ribs.y, second) * 0.14;
#elif defined(PLANKS)
    float wave = abs(fract(place.y * 1.3 + chance) - 0.5);
    brightness += (abs(fract(inCell.x * 2.3 + wave * wave * 2.4 + chance * 5.0) - 0.5) - 0.25) * 0.09;
#elif defined(PLATES)
    float fromRivet = length(min(inCell, 1.0 - inCell) * _Size - 0.11);
    joint = max(joint, clamp((0.032 - fromRivet) / pixel.y + 0.5, 0.0, 1.0));
#endif

#if !defined(CARPET) && !defined(STRIPES)
    // The edges that face the sun catch it, which makes each piece look raised.
    vec2 lip = Cover(abs(vec2(inCell.x, 1.0 - inCell.y) * _Size - _LineWidth), _LineWidth * 0.5, pixel);
    brightness += max(lip.x, lip.y) * 0.16 * _LineColor.a;
#endif

    vec3 color = mix(_Color.rgb, _Color2.rgb, second * _Color2.a) * brightness;
    return mix(color, _LineColor.rgb, max(joint.x, joint.y) * _LineColor.a);
}

void main()
{
    vec3 albedo = Pattern(vWorld.xz) * vColor.rgb;
    vec3 color = Shade(albedo, uAmbientSky.rgb, Bands(uToSun.y) * Sunlit());
    // The map holds what stands on the floor, so it says nothing of a street far below.
    float hemmedIn = texture(uOcclusion, vWorld.xz * uOcclusionMap.xy + uOcclusionMap.zw).a * step(-0.5, vWorld.y);
    color *= mix(vec3(1.0), uAmbientGround.rgb, hemmedIn);
    fragment = vec4(Atmosphere(color), 1.0);
}
