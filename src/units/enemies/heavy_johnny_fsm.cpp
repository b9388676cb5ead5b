/*
 * Adds a loose hat to the guard of several hits. The hat is worn as a child with its own body; the
 * first OnDamage hands it to physics through KickHat, and two timers then switch its collider on
 * and off again. hatKicked keeps this to one time.
 */
#include "units/enemies/heavy_johnny_fsm.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/rendering/shader_utils.h"
#include "foundation/timers/singleton_timer.h"

namespace nightjar {

NIGHTJAR_CLASS(HeavyJohnnyFSM);

void HeavyJohnnyFSM::Describe(Type<HeavyJohnnyFSM>& type)
{
    type.Extends<MultipleHealthJohnnyFSM>();
    type.Field("hat", &HeavyJohnnyFSM::hat).Required();
    type.Field("hatKicked", &HeavyJohnnyFSM::hatKicked);
    type.Rule(&HeavyJohnnyFSM::CheckAuthoring);
}

void HeavyJohnnyFSM::CheckAuthoring(Complaints& complaints) const
{
    // A missing hat is left to Required to report, so both checks here pass over it.
    if (hat && (!hat->Get<Collider>() || !hat->Get<MeshRenderer>())) {
        complaints.push_back("the hat needs a collider and a mesh renderer beside its body");
    }
    if (hat && !hat->GetTransform().IsUnder(GetTransform())) {
        complaints.push_back("the hat must be worn: a child of the guard");
    }
}

void HeavyJohnnyFSM::OnStart()
{
    MultipleHealthJohnnyFSM::OnStart();
    hatCollider = hat->Get<Collider>();
    hatRenderer = hat->Get<MeshRenderer>();
}

void HeavyJohnnyFSM::OnDamage(float damage, Vec3 hitImpulse)
{
    // The hit phase is entered first, on every hit; only the hat is limited to the first.
    MultipleHealthJohnnyFSM::OnDamage(damage, hitImpulse);
    if (!hatKicked) {
        KickHat(hitImpulse);
    }
}

void HeavyJohnnyFSM::KickHat(Vec3 hitImpulse)
{
    hatKicked = true;
    // Unparented before the impulse, so that the hat flies on its own instead of following the
    // guard's transform.
    hat->GetTransform().SetParent(nullptr);
    hat->SetKinematic(false);
    hat->SetCollides(true);
    hat->AddImpulse(hitImpulse);
    hatCollider->SetEnabled(false);  // or it would catch on him at once

    SingletonTimer::AddTimer(hatLandsDelay, [this] {
        hatCollider->SetEnabled(true);
        hatRenderer->OwnMaterial()->SetShader(ShaderUtils::GetSimpleToonShader());
    });
    // Both timers start at the hit, so the collider is on from 0.1 s to 3 s, not for 3 s after
    // landing.
    SingletonTimer::AddTimer(hatLyingTime, [this] { hatCollider->SetEnabled(false); });
}

}  // namespace nightjar
