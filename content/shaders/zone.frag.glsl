#include "common.glsl"

uniform vec4 _Color;
uniform float _Inner;  // the share of the opacity that is left at the source
uniform float _Waves;  // a second
uniform float _Edge;   // the bright line's width, in pixels at a height of 960

float Line(float away)
{
    float pixels = away / (fwidth(away) + 1e-7);
    return clamp(_Edge * uPixelSize.y / 960.0 - pixels + 0.5, 0.0, 1.0);
}

void main()
{
    vec4 color = vColor * _Color;
    float reach = clamp(vUv.y, 0.0, 1.0);
    float line = Line(1.0 - reach);
    // Faint waves run outwards, so that the eye never takes it for paint on the floor.
    float wave = smoothstep(0.55, 1.0, abs(fract(reach * 3.0 - uTime * _Waves) * 2.0 - 1.0)) * reach;
    float strength = mix(_Inner, 1.0, reach * reach) + wave * 0.1;
    fragment = vec4(mix(color.rgb, vec3(1.0), line * 0.45), color.a * mix(strength, 1.6, line));
}
