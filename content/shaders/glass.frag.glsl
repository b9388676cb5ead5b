#include "common.glsl"

uniform vec4 _Color;

float Streak(float place, float middle, float halfWidth)
{
    return 1.0 - smoothstep(halfWidth - 0.012, halfWidth + 0.012, abs(place - middle));
}

void main()
{
    vec4 color = vColor * _Color;
    // The streaks slide as the camera moves, as reflections would.
    vec3 place = vWorld - uEye.xyz * (0.25 * uEye.w);
    float slant = fract((place.x + place.z + place.y * 0.7) * 0.55);
    float shine = Streak(slant, 0.3, 0.09) + Streak(slant, 0.48, 0.025);
    float top = smoothstep(0.6, 0.9, normalize(vNormal).y);
    float bright = max(shine * 0.55, top * 0.7);
    fragment = vec4(mix(color.rgb, vec3(1.0), bright), mix(color.a, min(color.a * 2.4, 1.0), bright));
    fragment.a *= 1.0 - FogAt(vWorld);
}
