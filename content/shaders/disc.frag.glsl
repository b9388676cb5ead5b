#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _TintColor;
uniform float _Softness;  // the share of the radius over which it fades

void main()
{
    float inside = 1.0 - length(vUv * 2.0 - 1.0);
    fragment = vColor * _Color * _TintColor;
    fragment.a *= smoothstep(0.0, max(_Softness, fwidth(inside)), inside);
}
