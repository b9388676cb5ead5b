// The toon light. The engine defines SHADOW_TAPS as 0, 1, 4 or 9.
#include "common.glsl"

uniform highp sampler2DShadow uShadowMap;

// Full sun shows a colour a little brighter than it was painted.
const float kSunGain = 1.08;

// Each tap already blends four texels.
float Tap(float x, float y)
{
    return texture(uShadowMap, vShadow + vec3(x, y, 0.0) * uShadowTexel);
}

// 1 in the sun and 0 in a shadow.
float Sunlit()
{
#if SHADOW_TAPS == 0
    return 1.0;
#elif SHADOW_TAPS == 1
    return Tap(0.0, 0.0);
#elif SHADOW_TAPS == 4
    return (Tap(0.9, 0.4) + Tap(-0.4, 0.9) + Tap(-0.9, -0.4) + Tap(0.4, -0.9)) / 4.0;
#else
    float inner = Tap(1.3, 0.5) + Tap(-0.5, 1.3) + Tap(-1.3, -0.5) + Tap(0.5, -1.3);
    float outer = Tap(0.9, 2.0) + Tap(-2.0, 0.9) + Tap(-0.9, -2.0) + Tap(2.0, -0.9);
    return Tap(0.0, 0.0) * 0.16 + inner * 0.13 + outer * 0.08;
#endif
}

// Shade, half light and full light, with a slight slope in each so that round things stay round.
float Bands(float facing)
{
    return 0.52 * smoothstep(0.0, 0.07, facing) + 0.33 * smoothstep(0.42, 0.49, facing) +
           0.15 * clamp(facing * 1.3, 0.0, 1.0);
}

vec3 Ambient(float up)
{
    return mix(uAmbientEquator.rgb, up > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb, abs(up));
}

vec3 Shade(vec3 albedo, vec3 ambient, float sun)
{
    // A little of the ambient colour is added, or warm colours would turn muddy in the shade.
    vec3 shaded = albedo * ambient + ambient * ambient * 0.07;
    return mix(shaded, max(albedo * uSunColor.rgb * kSunGain, shaded), sun);
}

// Fog, and corners that fall away into the ambient colour.
vec3 Atmosphere(vec3 color)
{
    vec2 place = (gl_FragCoord.xy - vec2(uLeft, 0.0)) / uPixelSize * 2.0 - 1.0;
    float edge = dot(place, place) * 0.5;
    color *= mix(vec3(1.0), uAmbientGround.rgb, edge * edge * uVignette);
    return mix(color, uFogColor.rgb, FogAt(vWorld));
}
