/*
 * Waits for a delay, then switches a figure from animation to physics and pushes it over. The
 * routine does this once, while the frame callback keeps `lying` up to date from the height of the
 * struck body.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace nightjar {

/// Knocks its figure over after a while, and says when it lies on the floor.
class ShowcaseFall : public Component {
public:
    static void Describe(Type<ShowcaseFall>& type)
    {
        type.Field("delay", &ShowcaseFall::delay);
        type.Field("push", &ShowcaseFall::push);
        type.Field("struck", &ShowcaseFall::struck).Required();
        type.Field("effect", &ShowcaseFall::effect).Required();
        type.Field("lying", &ShowcaseFall::lying);
    }

private:
    static constexpr float kLyingHeight = 0.45f;

    void OnStart() override { StartRoutine(Fall()); }

    void OnFrame() override
    {
        const float height = struck->GetTransform().Position().y;
        // The lower bound keeps a body that has dropped through the floor from counting as lying.
        lying = height > 0 && height < kLyingHeight;
    }

    Routine Fall()
    {
        co_await Seconds(delay);
        // The animator goes off first, so that it and the physics do not both move the bones.
        Get<Animator>()->SetEnabled(false);
        for (const Ref<RigidBody>& bone : GetAllInChildren<RigidBody>()) {
            bone->Get<Collider>()->SetEnabled(true);
            bone->SetKinematic(false);
            bone->SetVelocity(push * 0.6f);
        }
        // Set after the loop, since the struck body may be one of the bones that just got 0.6 of
        // the push. For a push of 5 the others start at 3 and this one at 5.
        struck->SetVelocity(push);
        Instantiate(effect, {.position = struck->GetTransform().Position()})->Play();
    }

    float delay = 1;
    Vec3 push;  // metres per second
    Ref<RigidBody> struck;
    Ref<ParticleSystem> effect;
    bool lying = false;
};

NIGHTJAR_CLASS(ShowcaseFall);

}  // namespace nightjar
