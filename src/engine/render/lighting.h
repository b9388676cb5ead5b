#pragma once

#include "engine/math/rect.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/render/viewpoint.h"

namespace nightjar {

/// How shaders read the shadow map.
struct ShadowLookup {
    int taps = 0;  ///< 0 without a map, otherwise 1, 4 or 9: the more, the softer
    Mat4 worldToMap{1.0f};
    float texel = 0;
    float offset = 0;  ///< metres along a surface's normal
};

/// All the light in one picture.
struct Lighting {
    Vec3 toSun = kUp;
    Color sunColor = Color::Black;
    RenderSettings settings{};
    ShadowLookup shadow{};
    /// How hemmed in each spot of the floor is, over this area of x and z.
    Texture* occlusion = nullptr;
    Rect occlusionArea{{0, 0}, {1, 1}};
};

/// The corners of the space in which a camera needs shadows: what it sees between the floor and the height of a
/// tall character.
std::array<Vec3, 8> ShadowedSpace(const Viewpoint& camera);
std::array<Vec3, 8> CornersOf(const Bounds& bounds);

/// A view from the sun that holds these points and whatever may shade them. It moves in whole texels, so the edges of
/// shadows keep still while the camera glides.
Viewpoint SunViewpoint(Quat sunRotation, std::span<const Vec3> points, int mapSize);

}  // namespace nightjar
