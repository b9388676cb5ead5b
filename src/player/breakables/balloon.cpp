/*
 * Holds a balloon still as a kinematic body and lets it go once it is broken. A contact that
 * ColliderCheck accepts goes through BreakBy to BreakVirtual, which frees the body, pushes it and
 * schedules its destruction. From then on OnFrame adds the lift.
 */
#include "player/breakables/balloon.h"

#include "engine/math/random.h"
#include "engine/physics/collision.h"

namespace nightjar {
namespace {

constexpr float kShortestFloat = 4;  // seconds
constexpr float kLongestFloat = 4.5f;

}  // namespace

NIGHTJAR_CLASS(Balloon);

void Balloon::Describe(Type<Balloon>& type)
{
    type.Extends<Breakable>();
    type.Field("breaksByAliveEnemy", &Balloon::breaksByAliveEnemy);
    type.Field("antiGravity", &Balloon::antiGravity);
    type.Field("shiftPower", &Balloon::shiftPower);
    type.Rule([](const Balloon& balloon, Complaints& complaints) {
        if (!balloon.Get<RigidBody>()) {
            complaints.push_back("a balloon needs a RigidBody");
        }
    });
}

void Balloon::OnStart()
{
    rb = Get<RigidBody>();
    rb->SetKinematic(true);
}

void Balloon::OnFrame()
{
    if (Broken()) {
        rb->AddForce(kUp * antiGravity);
    }
}

bool Balloon::ShouldBreak(BreakSource source) const
{
    return Checked(source) != BreakSource::FromEnemyCollision || breaksByAliveEnemy;
}

void Balloon::BreakVirtual(Vec3 /*position*/, Vec3 impulse)
{
    // A kinematic body does not respond to impulses, so it must be released before the push.
    rb->SetKinematic(false);
    rb->AddImpulse(impulse * shiftPower);
    // Balloons freed together vanish at slightly different moments, 4 to 4.5 s later.
    Destroy(GetObject(), Random::Range(kShortestFloat, kLongestFloat));
}

void Balloon::OnCollisionEnter(const Collision& collision)
{
    if (ColliderCheck(*collision.other)) {
        BreakBy(collision);
    }
}

bool Balloon::ColliderCheck(const Collider& other) const
{
    return YieldsToWalker(other) || YieldsToCorpse(other);
}

}  // namespace nightjar
