#include "common.glsl"

uniform sampler2D _Texture;
uniform vec4 _Color;
uniform float _Fill;

void main()
{
    // The bar's object is scaled to its fill, so the picture is shown only as far as that to keep it unsquashed.
    float across = vNormal.x;
    float uvPerShare = dot(vec2(dFdx(vUv.x), dFdy(vUv.x)), vec2(dFdx(across), dFdy(across))) /
                       (dFdx(across) * dFdx(across) + dFdy(across) * dFdy(across) + 1e-12);
    vec2 uv = vUv - vec2(across * (1.0 - _Fill) * uvPerShare, 0.0);
    fragment = vColor * _Color * texture(_Texture, uv);
}
