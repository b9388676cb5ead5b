/*
 * Gates a projectile's updates and contacts on its having been launched: each frame runs
 * GeneralUpdate and then, while it still flies, FlightUpdate.
 */
#include "player/projectiles/projectile.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"

namespace nightjar {

void Projectile::Describe(Type<Projectile>& type)
{
    type.Field("launched", &Projectile::launched);
    type.Field("targetRoleMask", &Projectile::targetRoleMask);
    type.Rule(&Projectile::CheckAuthoring);
}

void Projectile::CheckAuthoring(Complaints& complaints) const
{
    if (std::ranges::none_of(GetAll<Collider>(), [](const Ref<Collider>& collider) { return collider->IsTrigger(); })) {
        complaints.push_back("a projectile needs a trigger collider, or it touches nothing");
    }
}

void Projectile::Launch(Ref<Object> launcher)
{
    owner = launcher;
    SetEnabled(true);
    launched = true;
}

void Projectile::OnFrame()
{
    if (!launched) {
        return;
    }
    GeneralUpdate(Time::Delta());
    // Asked only after GeneralUpdate, so that a subclass that disables itself there doesn't also
    // move in this frame.
    if (IsFlying()) {
        FlightUpdate(Time::Delta());
    }
}

void Projectile::OnTriggerEnter(Collider& other)
{
    if (!IsFlying()) {
        return;
    }
    OnTriggerCollision(other);
    // Cleared after the handler and not before, or the handler could not read the mark through
    // IsReflected.
    reflected = false;
}

}  // namespace nightjar
