#pragma once

#include "engine/render/camera.h"
#include "engine/render/floor_occlusion.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/visible_set.h"

namespace nightjar {

/// Draws a camera's picture: its shadows first, then all that it sees.
///
/// At Low only the scenery throws shadows, and its map is drawn once for the whole level and kept. Above that the map
/// follows the camera and is drawn in every frame.
class CameraPass {
public:
    explicit CameraPass(Painter& painter) : painter(painter) {}

    void Draw(Camera& camera, const Surface& surface);

private:
    /// What the kept shadow map shows.
    struct Kept {
        int sceneryVersion = 0;
        Quat sunRotation;
        LayerMask layers;

        bool operator==(const Kept&) const = default;
    };

    Lighting PrepareLighting(const Camera& camera);
    ShadowLookup KeptShadows(Quat sunRotation, LayerMask layers);
    ShadowLookup LiveShadows(Quat sunRotation, const Camera& camera);
    ShadowMap& MapOfSize(int size);

    Painter& painter;
    VisibleSet visible;
    DrawList list;
    DrawList casters;
    std::optional<ShadowMap> shadowMap;
    std::optional<Kept> kept;
    FloorOcclusion occlusion;
    int occlusionVersion = 0;
};

}  // namespace nightjar
