#include "common.glsl"

uniform sampler2D _Texture;
uniform vec4 _Color;
uniform vec4 _TintColor;

// Keeps to the full picture down to half its size, so that icons stay crisp.
const float kSharpening = -0.5;

void main()
{
    fragment = vColor * _Color * _TintColor;
#ifdef TEXTURED
    fragment *= texture(_Texture, vUv, kSharpening);
#endif
#ifdef MASK
    if (fragment.a < 0.5) {
        discard;
    }
#endif
}
