/*
 * Ties a guard's vision cone to his targeting, so that the cone drawn has the reach and angle he
 * sees with. `OnWake` fetches the renderer and the targeting, `OnStart` sizes the cone once the
 * targeting is ready, and later calls switch it on or off or give it back its calm look.
 */
#include "units/shooting/cone_shooting_mod_fsm.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/timers/wait_routines.h"
#include "units/perception/field_of_view.h"
#include "units/skins/character_skin_host.h"
#include "units/targeting/cone_targeting_fsm.h"

namespace nightjar {
namespace {

constexpr float kLongestWaitForSight = 2;  // seconds

}  // namespace

NIGHTJAR_CLASS(ConeShootingModData);

void ConeShootingModFSM::Describe(Type<ConeShootingModFSM>& type)
{
    type.Extends<ModuleFSM>();
    type.Field("showCone", &ConeShootingModFSM::showCone);
    type.Field("showConeAgroed", &ConeShootingModFSM::showConeAgroed);
    type.Field("calm", &ConeShootingModFSM::calm).Required();
    type.Field("aggro", &ConeShootingModFSM::aggro).Required();
    type.Field("cone", &ConeShootingModFSM::cone).Required();
    type.Field("skinHost", &ConeShootingModFSM::skinHost).Required();
}

void ConeShootingModFSM::OnWake()
{
    coneRenderer = cone->Get<MeshRenderer>();
    targeting = Get<TargetingModFSM>();
}

void ConeShootingModFSM::OnStart()
{
    coneRenderer->SetEnabled(showCone);
    const auto sight = targeting.As<ConeTargetingFSM>();
    // Other kinds of targeting offer no cone to copy, so `Init` is not called and the fan stays
    // undrawn.
    if (!sight) {
        return;
    }
    // The reach and angle are read only after `Initialized` turns true. If that takes longer than
    // 2 s, an error is logged and the cone is left without a size.
    StartRoutine(WaitRoutines::WaitUntil([sight] { return sight->Initialized(); },
                                         [this, sight] { cone->Init(sight->GetDistance(), sight->VisionAngle()); },
                                         [] { DLog::Error("ConeShootineModFSM.TargetingFSM is not initialized"); },
                                         kLongestWaitForSight));
}

void ConeShootingModFSM::ResetFieldOfView()
{
    ConeActivate(true);
    cone->GetTransform().SetLocalRotation({});
    coneRenderer->SetMaterial(calm);
}

void ConeShootingModFSM::ConeActivate(bool value)
{
    showCone = value;
    coneRenderer->SetEnabled(value);
}

}  // namespace nightjar
