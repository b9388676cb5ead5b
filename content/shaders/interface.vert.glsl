#include "common.glsl"

// The interface is unlit, so the normal is free to carry the vertex's place on its canvas.
void main()
{
    vNormal = aNormal;
    vUv = aUv;
    vColor = aColor;
    vAccent = aAccent;
    gl_Position = uWorldToClip * uModel * vec4(aPosition, 1.0);
}
