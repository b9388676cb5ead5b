#include "common.glsl"

uniform vec4 _OutlineColor;

void main()
{
    fragment = vec4(mix(_OutlineColor.rgb + vColor.rgb * 0.06, uFogColor.rgb, FogAt(vWorld)), _OutlineColor.a);
}
