#include "common.glsl"

uniform sampler2D _Texture;
uniform float _Flash;

// As the interface's own shader draws a box or a picture, then washed out.
void main()
{
    fragment = vColor;
    if (vAccent.r > 0.25) {
        fragment *= texture(_Texture, vUv);
    }
    fragment.rgb = mix(fragment.rgb, vec3(1.0), clamp(_Flash, 0.0, 1.0));
}
