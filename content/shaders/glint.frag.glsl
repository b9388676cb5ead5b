#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _Position;
uniform float _Shift;
uniform vec4 _Center;  // from "_Position" to the middle of the band's way
uniform vec4 _Sweep;   // from the middle of the band's way to its end, in metres
uniform float _Width;  // as a share of the way
uniform float _Rim;    // a steady glow round the edges

void main()
{
    float along = dot(vWorld - _Position.xyz - _Center.xyz, _Sweep.xyz) / dot(_Sweep.xyz, _Sweep.xyz) * 0.5 + 0.5;
    float band = 1.0 - smoothstep(_Width * 0.5, _Width, abs(along - _Shift));
    float underWay = smoothstep(0.0, 0.1, _Shift) * (1.0 - smoothstep(0.9, 1.0, _Shift));
    float rim = 1.0 - abs(dot(normalize(vNormal), TowardsEye(vWorld)));
    fragment = vec4(_Color.rgb, _Color.a * (band * underWay + rim * rim * _Rim));
}
