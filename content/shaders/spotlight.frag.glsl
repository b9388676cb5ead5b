#include "common.glsl"

uniform vec4 _Center;
uniform float _Slider;

const float kSoftness = 10.0;

void main()
{
    float outside = distance(vNormal.xy, _Center.xy) - _Slider;
    fragment = vec4(vColor.rgb, vColor.a * smoothstep(-kSoftness, kSoftness, outside));
}
