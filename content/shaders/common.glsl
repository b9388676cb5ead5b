// What every shader is given. The engine defines VERTEX or FRAGMENT, and each of the material's keywords.

layout(std140) uniform Picture {
    mat4 uWorldToClip;
    mat4 uWorldToShadow;
    vec4 uEye;  // a position; for an orthographic camera, the direction towards it with w = 0
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uFogColor;      // a: how much it hides at its thickest
    vec4 uFogPlane;      // gives a point's share of the way from the fog's start to its end
    vec4 uOcclusionMap;  // from x and z to the occlusion map: scale, then offset
    vec2 uPixelSize;
    float uPixelsPerMetre;  // at a distance of 1
    float uTime;            // real seconds
    float uShadowTexel;     // as a share of the map
    float uShadowOffset;    // metres along the normal
    float uVignette;
    float uLeft;  // the picture's first column in the window
};

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aAccent;
layout(location = 5) in vec4 aFinish;  // glow, gloss, outline, spare
layout(location = 6) in vec3 aHull;    // outwards, the same for all vertices in one place; only for outlines
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#else
#define VARYING in
out vec4 fragment;
#endif

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vAccent;
VARYING vec4 vFinish;
VARYING vec3 vShadow;

vec3 TowardsEye(vec3 world)
{
    return normalize(uEye.xyz - world * uEye.w);
}

float FogAt(vec3 world)
{
    return clamp(dot(uFogPlane, vec4(world, 1.0)), 0.0, 1.0) * uFogColor.a;
}
