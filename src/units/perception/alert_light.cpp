/*
 * Switches a lamp's material and particle effect to match the last order, once a random delay has
 * run out. Follow merely notes the order, and OnFrame carries it out through ActivateLocal.
 */
#include "units/perception/alert_light.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace nightjar {

namespace {

constexpr float kShortestDelay = 0.1f;
constexpr float kLongestDelay = 0.9f;

}  // namespace

NIGHTJAR_CLASS(AlertLight);

void AlertLight::Describe(Type<AlertLight>& type)
{
    type.Field("lampRenderer", &AlertLight::lampRenderer).Required();
    type.Field("onMaterial", &AlertLight::onMaterial).Required();
    type.Field("offMaterial", &AlertLight::offMaterial).Required();
    type.Field("alertEffect", &AlertLight::alertEffect).Required();
    // A lamp authored as lit goes out as soon as time advances, because targetActive starts false
    // and the timer at zero.
    type.Field("curActive", &AlertLight::curActive);
    type.Rule([](const AlertLight& lamp, Complaints& complaints) {
        if (lamp.lampRenderer && lamp.lampRenderer->GetObject().IsStatic()) {
            complaints.push_back("a static lamp is merged with the scenery, and could not change its material");
        }
    });
}

void AlertLight::Follow(bool active)
{
    targetActive = active;
    // A new order draws a new delay. If it reverses one that is still pending, the lamp never
    // changes, since curActive already matches.
    activeTimer = Random::Range(kShortestDelay, kLongestDelay);
}

void AlertLight::OnFrame()
{
    if (activeTimer >= 0) {
        activeTimer -= Time::Delta();
    }
    if (activeTimer < 0 && curActive != targetActive) {
        ActivateLocal(targetActive);
    }
}

void AlertLight::ActivateLocal(bool active)
{
    curActive = active;
    lampRenderer->SetMaterial(active ? onMaterial : offMaterial);
    if (active) {
        alertEffect->Play();
    } else {
        alertEffect->Stop();
    }
}

}  // namespace nightjar
