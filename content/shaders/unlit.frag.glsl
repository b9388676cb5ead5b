#include "common.glsl"

uniform sampler2D _Texture;
uniform vec4 _Color;
uniform vec4 _TintColor;

void main()
{
    fragment = vColor * _Color * _TintColor;
#ifdef TEXTURED
    fragment *= texture(_Texture, vUv);
#endif
#ifdef MASK
    if (fragment.a < 0.5) {
        discard;
    }
#endif
}
