#include "common.glsl"

void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vAccent = aAccent;
    vFinish = aFinish;
    // Looking the shadow up a little off the surface keeps a surface from shading itself.
    vec3 lifted = vWorld + vNormal * (uShadowOffset * inversesqrt(dot(vNormal, vNormal) + 1e-20));
    vShadow = (uWorldToShadow * vec4(lifted, 1.0)).xyz;
    gl_Position = uWorldToClip * world;
}
