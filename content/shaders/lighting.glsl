// The toon light. The engine defines SHADOW_TAPS as 0, 1 or 4.
#include "common.glsl"

uniform highp sampler2DShadow uShadowMap;

// 1 in the sun and 0 in a shadow.
float Sunlit()
{
#if SHADOW_TAPS == 0
    return 1.0;
#elif SHADOW_TAPS == 1
    return texture(uShadowMap, vShadow);
#else
    vec3 along = vec3(0.9, 0.4, 0.0) * uShadowTexel;
    vec3 across = vec3(-0.4, 0.9, 0.0) * uShadowTexel;
    return 0.25 * (texture(uShadowMap, vShadow + along) + texture(uShadowMap, vShadow - along) +
                   texture(uShadowMap, vShadow + across) + texture(uShadowMap, vShadow - across));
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
    return mix(shaded, max(albedo * uSunColor.rgb, shaded), sun);
}

// Fog, and corners that fall away into the ambient colour.
vec3 Atmosphere(vec3 color)
{
    vec2 place = (gl_FragCoord.xy - vec2(uLeft, 0.0)) / uPixelSize * 2.0 - 1.0;
    float edge = dot(place, place) * 0.5;
    color *= mix(vec3(1.0), uAmbientGround.rgb, edge * edge * uVignette);
    return mix(color, uFogColor.rgb, FogAt(vWorld));
}
