#include "common.glsl"

// Draws a particle's shape with no texture, so that it stays sharp and every effect shares a draw call.
// The shapes are those of ParticleLook::Shape.
const int kPuff = 0;
const int kDisc = 1;
const int kGlow = 2;
const int kRing = 3;
const int kStar = 4;
const int kSquare = 5;
const int kBurst = 6;

const vec3 kPuffShade = vec3(0.8, 0.78, 0.92);

void main()
{
    int shape = int(vFinish.w * 255.0 + 0.5);
    float progress = vFinish.y;
    vec2 at = vUv * 2.0 - 1.0;
    vec2 folded = abs(at);
    float radius = length(at);
    float pixel = length(fwidth(at));

    fragment = vColor;
    float inside = 1.0 - radius;
    if (shape == kPuff) {
        fragment.rgb *= mix(vec3(1.0), kPuffShade, smoothstep(0.0, pixel, distance(at, vec2(-0.2, 0.24)) - 0.92));
    } else if (shape == kGlow) {
        fragment.a *= inside * inside;
    } else if (shape == kRing) {
        inside = min(inside, mix(0.3, 0.0, progress) - inside);
    } else if (shape == kStar) {
        inside = distance(folded, vec2(1.08)) - 1.09;
    } else if (shape == kSquare) {
        inside = min(0.9 - folded.x, 0.6 - folded.y);
    } else if (shape == kBurst) {
        float spike = abs(fract(atan(at.y, at.x) * 1.1141) * 2.0 - 1.0);  // seven to a turn
        inside = mix(0.48, 1.0, spike * spike) - radius;
        fragment.rgb = mix(fragment.rgb, vec3(1.0), smoothstep(0.0, pixel, inside - 0.2 - 0.2 * spike));
    } else if (shape != kDisc) {
        inside = min(0.9 - max(folded.x, folded.y), 0.3 - min(folded.x, folded.y));
    }
    fragment.a *= smoothstep(0.0, pixel, inside);
}
