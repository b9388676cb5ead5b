/*
 * Checks how many particles a system has, where they are, and when an effect counts as over. Each
 * test loads a small level from text, runs frames and compares counts and world positions with
 * values worked out by hand. The systems start with their level unless autoPlay is off, as in the
 * first test, which calls Play itself.
 */
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, AStreamIsTheSameAtAnyFrameRateAndFliesWhereItsObjectPoints)
{
    for (const int frames : {4, 36}) {
        LoadObjects(R"(
            Spray:
              position: [1, 1, 0]
              rotation: [0, 90, 0]
              scale: 2
              components:
                ParticleSystem:
                  {autoPlay: false, loop: true, perSecond: 26, speed: 5, lifetime: 1, source: {kind: Cone, angle: 0}})");
        const Ref<ParticleSystem> spray = Find<ParticleSystem>("Spray");
        spray->Play();
        for (int frame = 0; frame < frames; ++frame) {
            // Both rounds cover 0.4 seconds, in steps of 0.1 or of about 0.011. With the long
            // steps two or three particles are born within one frame, and each must still get its
            // own age.
            engine->Frame(0.4f / static_cast<float>(frames));
        }

        ASSERT_EQ(spray->ParticleCount(), 10);
        for (int i = 0; i < 10; ++i) {
            // Particle i is born at (i + 1) / 26 seconds, so 0.4 * 26 = 10.4 gives ten of them,
            // the oldest first. Speed 5 at scale 2 makes 10 m/s, and the turn of 90 degrees points
            // it along x: particle 0 is 0.36 seconds old and at about x = 4.6.
            const float age = 0.4f - static_cast<float>(i + 1) / 26;
            EXPECT_LT(Distance(spray->ParticlePosition(i), Vec3(1 + 10 * age, 1, 0)), 1e-3) << i;
        }
    }
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheirObject)
{
    LoadObjects(R"(
        Loose:
          components: {ParticleSystem: {burst: 1}}
          children: {Held: {components: {ParticleSystem: {burst: 1, local: true}}}})");
    Find<Transform>("Loose")->SetPosition({3, 0, 0});
    EXPECT_EQ(Find<ParticleSystem>("Loose")->ParticlePosition(0), Vec3());
    EXPECT_EQ(Find<ParticleSystem>("Held")->ParticlePosition(0), Vec3(3, 0, 0));
}

TEST_F(ParticleSystemTest, AnEffectStopsAsAWholeAndGoesOnlyWhenItsLastParticleHas)
{
    LoadObjects(R"(
        Fire:
          components: {ParticleSystem: {loop: true, perSecond: 50, lifetime: 0.1, destroyWhenDone: true}}
          children: {Smoke: {components: {ParticleSystem: {loop: true, perSecond: 50, lifetime: 0.5}}}})");
    const Ref<ParticleSystem> fire = Find<ParticleSystem>("Fire");
    RunFor(1);
    // Switching the object off ends the playing but must not count as done, or destroyWhenDone
    // would remove the object that is used again below.
    fire->GetObject().SetActive(false);
    EXPECT_FALSE(fire->IsPlaying());
    RunFrames();
    fire->GetObject().SetActive(true);
    RunFor(0.2f);

    fire->Stop();
    Time::SetScale(0);
    RunFor(1);
    // At scale 0 no particle ages, so the stopped effect still has some and counts as playing.
    EXPECT_TRUE(fire->IsPlaying());
    Time::SetScale(1);
    RunFor(0.3f);
    // Its own particles last 0.1 seconds and are gone, but those of Smoke last 0.5, so the object
    // must still exist here. After 0.6 seconds they have gone too, and the reference turns empty.
    EXPECT_FALSE(fire->IsPlaying());
    RunFor(0.3f);
    EXPECT_FALSE(fire);
}

}  // namespace
}  // namespace nightjar
