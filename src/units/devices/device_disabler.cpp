/*
 * Runs a floor button that works once. A Character entering the trigger disables that trigger and
 * starts the press; when the tween of the cap completes, it calls Disable(), so on this path the
 * power goes only once the cap is down. Disable() changes the looks first, then calls PowerOff()
 * on every IPowered component of each target. The trigger and the tube renderers are looked up in
 * OnWake(), so they must be in place before the level starts.
 */
#include "units/devices/device_disabler.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "foundation/logging/dlog.h"
#include "player/character/character.h"
#include "services/audio/audio_manager.h"
#include "units/devices/alert_camera.h"
#include "units/devices/ipowered.h"

namespace nightjar {
namespace {

constexpr float kPressDepth = -0.15f;  // the cap's local height once pressed

}  // namespace

NIGHTJAR_CLASS(DeviceDisabler);

void DeviceDisabler::Describe(Type<DeviceDisabler>& type)
{
    type.Field("disableTargets", &DeviceDisabler::disableTargets);
    type.Field("buttonAnimatePressDuration", &DeviceDisabler::buttonAnimatePressDuration);
    type.Field("buttonTransform", &DeviceDisabler::buttonTransform).Required();
    type.Field("buttonRenderer", &DeviceDisabler::buttonRenderer).Required();
    type.Field("buttonPowerOffMaterial", &DeviceDisabler::buttonPowerOffMaterial).Required();
    type.Field("tubeRenderersPlaceholder", &DeviceDisabler::tubeRenderersPlaceholder);
    type.Field("mainTubeRenderer", &DeviceDisabler::mainTubeRenderer);
    type.Field("tubePowerOffMaterial", &DeviceDisabler::tubePowerOffMaterial).Required();
    type.Field("glowEffect", &DeviceDisabler::glowEffect);
    type.Field("pressed", &DeviceDisabler::pressed);
    type.Rule(&DeviceDisabler::CheckAuthoring);
}

void DeviceDisabler::CheckAuthoring(Complaints& complaints) const
{
    if (disableTargets.empty()) {
        complaints.push_back("a floor button needs disableTargets");
    }
    for (const Ref<Object>& target : disableTargets) {
        // AlertCamera is IJammerable but not IPowered, so a button wired to one finds nothing to
        // turn off; the message adds that hint. Empty slots in the list are passed over here.
        if (target && target->GetAll<IPowered>().empty()) {
            complaints.push_back(fmt::format("'{}' has no power to cut{}", target->Name(),
                                             target->Get<AlertCamera>() ? ": cameras are only jammed" : ""));
        }
    }
    const Ref<Collider> own = Get<Collider>();
    if (!own || !own->IsTrigger()) {
        complaints.push_back("a floor button needs a trigger collider on its object");
    }
}

void DeviceDisabler::OnWake()
{
    if (tubeRenderersPlaceholder) {
        tubeRenderers = tubeRenderersPlaceholder->GetAllInChildren<Renderer>();
    }
    trigger = Get<Collider>();
    if (glowEffect) {
        glowEffect->Play();
    }
}

void DeviceDisabler::OnTriggerEnter(Collider& other)
{
    if (!other.Get<Character>()) {
        return;
    }
    // Comes before the tween, so that stepping off and on again while the cap sinks can't start a
    // second press. Nothing here enables the trigger again.
    trigger->SetEnabled(false);
    AnimatePress();
}

void DeviceDisabler::OnAfterFrame()
{
    // For whoever lays out the level: which devices it is wired to.
    if (!DebugLines::AreShown()) {
        return;
    }
    for (const Ref<Object>& target : disableTargets) {
        if (target) {
            DebugLines::Add(GetTransform().Position(), target->GetTransform().Position(), Color::Yellow);
        }
    }
}

void DeviceDisabler::AnimatePress()
{
    pressed = true;
    AudioManager::PlayAtPosition(AudioPlace::Button_Click, GetTransform().Position());
    buttonTransform->TweenLocalY(kPressDepth, buttonAnimatePressDuration).OnComplete([this] { Disable(); });
}

void DeviceDisabler::Disable()
{
    AudioManager::PlayAtPosition(AudioPlace::Power_Down, GetTransform().Position());
    for (const Ref<Renderer>& tube : tubeRenderers) {
        tube->SetMaterial(tubePowerOffMaterial);
    }
    if (mainTubeRenderer) {
        mainTubeRenderer->SetMaterial(tubePowerOffMaterial);
    }
    buttonRenderer->SetMaterial(buttonPowerOffMaterial);
    if (glowEffect) {
        glowEffect->Stop();
    }
    // The looks have changed by now, so a button without targets still goes dark.
    if (disableTargets.empty()) {
        DLog::Error({.context = this}, "No target device to disable!");
        return;
    }
    for (const Ref<Object>& target : disableTargets) {
        // One object may carry several powered components, such as a LasersTrap moved by a
        // PatrolLogic, and each is turned off. A null target gives an empty list, so it is logged
        // like an object with nothing to cut, and the loop goes on to the others.
        const List<Ref<IPowered>> devices = target ? target->GetAll<IPowered>() : List<Ref<IPowered>>();
        if (devices.empty()) {
            DLog::Error({.context = this}, "Wrong target for device!");
            continue;
        }
        for (const Ref<IPowered>& device : devices) {
            device->PowerOff();
        }
    }
}

}  // namespace nightjar
