#include "common.glsl"

uniform float _OutlineWidth;  // metres, before scaling

// In shares of the picture's height: never lost far away, never clumsy close up.
const float kThinnest = 1.3 / 960.0;
const float kThickest = 4.2 / 960.0;

void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 outwards = mat3(uModel) * aHull;
    float scale = length(outwards) + 1e-12;
    float pixel = (uWorldToClip * world).w / uPixelsPerMetre;
    float height = pixel * uPixelSize.y;
    float width = clamp(_OutlineWidth * scale, kThinnest * height, kThickest * height) * aFinish.z;
    vWorld = world.xyz + outwards * (width / scale);
    vColor = aColor;
    gl_Position = uWorldToClip * vec4(vWorld, 1.0);
}
