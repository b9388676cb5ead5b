#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Material;
class MeshRenderer;
class ParticleSystem;

/// One lamp of the alarm. It follows an order after a short delay of its own, so that the lamps do not pulse in step.
class AlertLight : public Component {
public:
    void Activate() { Follow(true); }
    void Deactivate() { Follow(false); }
    bool IsLit() const { return curActive; }

    static void Describe(Type<AlertLight>& type);

private:
    void OnFrame() override;
    void Follow(bool active);
    void ActivateLocal(bool active);

    Ref<MeshRenderer> lampRenderer;
    Ref<Material> onMaterial;
    Ref<Material> offMaterial;
    Ref<ParticleSystem> alertEffect;
    bool curActive = false;
    bool targetActive = false;
    float activeTimer = 0;  // seconds until it follows
};

}  // namespace nightjar
