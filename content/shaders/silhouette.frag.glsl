#include "common.glsl"

uniform vec4 _SilhouetteColor;

void main()
{
    fragment = _SilhouetteColor;
}
