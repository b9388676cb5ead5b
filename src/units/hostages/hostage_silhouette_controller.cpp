/*
 * Switches the shader of a hostage's body between the silhouette toon and the simple toon one. The
 * hostage's take event turns the silhouette on, and the death event of its damageable turns it
 * off.
 */
#include "units/hostages/hostage_silhouette_controller.h"

#include "engine/render/material.h"
#include "engine/render/skinned_renderer.h"
#include "foundation/rendering/shader_utils.h"
#include "units/body/damageable.h"
#include "units/hostages/hostage_ai.h"
#include "units/skins/character_skin_host.h"

namespace nightjar {

NIGHTJAR_CLASS(HostageSilhouetteController);

void HostageSilhouetteController::Describe(Type<HostageSilhouetteController>& type)
{
    type.Field("hostage", &HostageSilhouetteController::hostage).Required();
    type.Field("skinHost", &HostageSilhouetteController::skinHost).Required();
    type.Field("damageable", &HostageSilhouetteController::damageable).Required();
}

void HostageSilhouetteController::OnStart()
{
    hostage->EventTake.Add(this, &HostageSilhouetteController::SilhouetteEnable);
    damageable->EventDeath.Add(this, &HostageSilhouetteController::SilhouetteDisable);
}

void HostageSilhouetteController::OnFrame()
{
    // The exchange returns the old flag while setting it, so the state is checked in the first
    // frame only. A hostage that is Arrived by then gets its silhouette without waiting for
    // EventTake.
    if (!std::exchange(initted, true) && hostage->State() == HostageAI::HostageState::Arrived) {
        SilhouetteEnable();
    }
}

void HostageSilhouetteController::SetSilhouetteState(bool enable)
{
    // The skin may have been changed since, so its renderer is fetched anew.
    if (const Ref<SkinnedRenderer> body = skinHost->BodyRenderer()) {
        // The wanted state is not stored, so a call made while there is no renderer has no later
        // effect.
        body->OwnMaterial()->SetShader(enable ? ShaderUtils::GetSilhouetteToonShader()
                                              : ShaderUtils::GetSimpleToonShader());
    }
}

}  // namespace nightjar
