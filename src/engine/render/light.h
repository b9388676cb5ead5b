#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace nightjar {

/// A sun, which shines along its object's forward axis. A camera's picture has one: the camera's own while that is
/// on, or else the first that is on and reaches one of the camera's layers.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    Color color = Color::FromBytes(255, 247, 232);
    float intensity = 1;
    bool castsShadows = true;
    LayerMask layers = LayerMask::All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nightjar
