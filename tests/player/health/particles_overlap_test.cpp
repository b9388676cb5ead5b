/*
 * Checks that one particle resting on the hero reports one hit per physics step, whatever else it
 * touches.
 */
#include "player/health/particles_overlap.h"
#include "player/hero_test.h"

namespace nightjar {
namespace {

using ParticlesOverlapTest = HeroTest;

TEST_F(ParticlesOverlapTest, AParticleThatAlsoTouchesTheFloorAndAnotherCharacterStillHitsHimOnce)
{
    // The spray's own trigger is on the Character layer, and its single local particle follows the
    // object when it is moved.
    AddFile("spray", R"(
        layer: Character
        components:
          SphereCollider: {trigger: true}
          ParticleSystem: {burst: 1, lifetime: 10, local: true}
          ParticlesOverlap: {particleSystem: .}
    )");
    Enter();
    const Ref<Object> spray = Instantiate(Content::Load<Object>("spray"), {.position = kOpenFloor + kRight * 2.0f});
    int hits = 0;
    spray->Get<ParticlesOverlap>()->EventHit.Add(this, [&] { ++hits; });
    RunFor(0.2f);
    EXPECT_EQ(hits, 0);

    spray->GetTransform().SetPosition(kOpenFloor + kUp * 0.1f);
    PlayFor(10 * Time::kPhysicsStep);
    // Ten steps give ten hits; one either way is allowed.
    EXPECT_NEAR(hits, 10, 1);
}

}  // namespace
}  // namespace nightjar
