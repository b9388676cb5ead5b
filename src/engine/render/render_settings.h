#pragma once

#include "engine/scene/object.h"

namespace nightjar {

/// The ambient light and the fog. They last until the next single-mode load.
struct RenderSettings {
    static RenderSettings& Current();

    // The light in the shade, on what faces up, sideways and down.
    Color ambientSky = Color::FromBytes(166, 160, 208);
    Color ambientEquator = Color::FromBytes(172, 164, 208);
    Color ambientGround = Color::FromBytes(116, 104, 160);

    bool fog = false;
    Color fogColor = Color::FromBytes(23, 26, 51);
    float fogStart = 30;  // metres in front of the camera
    float fogEnd = 70;
    float fogDensity = 1;  // how much it hides from `fogEnd` on

    float vignette = 0.45f;  // how far the picture's corners sink into the shade
};

/// Gives its scene's render settings when it wakes.
class Atmosphere : public Component, public RenderSettings {
public:
    static void Describe(Type<Atmosphere>& type);

private:
    void OnWake() override;
};

}  // namespace nightjar
