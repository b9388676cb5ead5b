#include "common.glsl"

uniform vec4 _Color;

void main()
{
    fragment = _Color;
}
