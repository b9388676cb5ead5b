#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Material;
class ParticleSystem;
class Renderer;

/// A floor button that cuts the power of the devices wired to it. The hero presses it by stepping on it, once; the
/// cap sinks, the tubes to the devices go dark, and the devices stay off for the rest of the level.
class DeviceDisabler : public Component {
public:
    /// Cuts the power of every target.
    void Disable();

    bool Pressed() const { return pressed; }
    const List<Ref<Object>>& Targets() const { return disableTargets; }

    static void Describe(Type<DeviceDisabler>& type);

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnAfterFrame() override;
    void AnimatePress();
    void CheckAuthoring(Complaints& complaints) const;

    List<Ref<Object>> disableTargets;
    float buttonAnimatePressDuration = 0.25f;  // seconds
    Ref<Transform> buttonTransform;
    Ref<Renderer> buttonRenderer;
    Ref<Material> buttonPowerOffMaterial;
    Ref<Transform> tubeRenderersPlaceholder;
    Ref<Renderer> mainTubeRenderer;
    Ref<Material> tubePowerOffMaterial;
    Ref<ParticleSystem> glowEffect;

    List<Ref<Renderer>> tubeRenderers;
    Ref<Collider> trigger;
    bool pressed = false;
};

}  // namespace nightjar
