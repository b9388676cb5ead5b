#include "common.glsl"

// Metres. What only grazes the body, such as the floor or the edge of a desk, does not count as hiding it.
const float kClearance = 0.3;

void main()
{
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uWorldToClip * vec4(world + TowardsEye(world) * kClearance, 1.0);
}
