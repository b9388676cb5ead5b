#include "lighting.glsl"

uniform vec4 _Color;
uniform vec4 _AddColor;  // laid over the lit colour by its alpha
uniform float _Glow;
uniform float _Rim;
uniform float _Grounding;  // how much upright faces darken towards the floor
uniform float _Shadowed;   // how much cast shadows darken it

void main()
{
    vec4 albedo = vColor * _Color;
    vec3 normal = normalize(vNormal);
    vec3 toEye = TowardsEye(vWorld);
    float facing = dot(normal, uToSun.xyz);
    float sun = Bands(facing) * mix(1.0, Sunlit(), _Shadowed);
    // Upright faces that look at the camera get a fill light, so that walls and faces read when the sun is behind them.
    float fill = max(dot(normal.xz, toEye.xz), 0.0) * 0.2;
    vec3 color = Shade(albedo.rgb, Ambient(normal.y) + vec3(1.0, 0.95, 0.6) * fill, sun);

    float low = 1.0 - clamp(vWorld.y * 1.1, 0.0, 1.0);
    color *= mix(vec3(1.0), uAmbientGround.rgb, low * low * (1.0 - abs(normal.y)) * _Grounding);

    float rim = smoothstep(0.6, 0.72, 1.0 - dot(normal, toEye)) * clamp(facing + 0.55, 0.0, 1.0);
    color += (albedo.rgb * 0.6 + 0.4) * uSunColor.rgb * (rim * _Rim);
    float glint = smoothstep(0.955, 0.975, dot(normal, normalize(toEye + uToSun.xyz)));
    color += uSunColor.rgb * (glint * vFinish.y * sun * 0.5);

    color = mix(color, albedo.rgb, max(vFinish.x, _Glow));
    fragment = vec4(Atmosphere(mix(color, _AddColor.rgb, _AddColor.a)), albedo.a);
}
