/*
 * Plays a pooled particle effect and follows its copies as they are attached, returned, reused or
 * lost with a level. The pool is reached through its static instance, and one copy is prewarmed
 * when it loads. Counting the wrappers in the scenes shows whether a play reused a copy or made
 * another.
 */
#include "engine/particles/particle_system.h"
#include "services/effects/ps_pool.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

class PSPoolTest : public GameTest {
protected:
    PSPoolTest()
    {
        // The effect lasts as long as its slowest part: Smoke emits for 2 seconds and its
        // particles live another 0.5, so 2.5 in total against 1 for the root's emission.
        AddFile("test/puff", R"(
            components: {PSWrapper: Puff, ParticleSystem: {burst: 1, duration: 1}}
            children: {Smoke: {components: {ParticleSystem: {duration: 2, lifetime: 0.5}}}})");
        LoadPool();
        // Three seconds outlast the 2.5 of the effect, so nothing from loading is still under way.
        RunFor(3);
    }

    void LoadPool()
    {
        LoadObjects(R"(
            Pool: {components: {PSPool: {particlesPools: [{particlesTemplate: test/puff, prewarm: 1}]}}}
            Hero: {position: [5, 0, 0]})");
    }

    static int Copies() { return Scenes::FindAll<PSWrapper>().Count(); }
};

TEST_F(PSPoolTest, AnEffectFollowsItsParentAndComesBackWhenItsLongestPartIsOver)
{
    const Ref<PSPool> pool = PSPool::Instance();
    pool->Play("Puff", kUp, {}, Find<Transform>("Hero"));
    // A name without a pool is ignored.
    pool->Play("Unknown", kUp);
    RunFrames();
    const Ref<PSWrapper> effect = Find("Hero")->GetInChildren<PSWrapper>();
    // The position is relative to the parent: Hero at (5, 0, 0) plus one up gives (5, 1, 0).
    EXPECT_EQ(effect->GetParticleSystem()->ParticlePosition(0), Vec3(5, 1, 0));

    // After 2.4 seconds Smoke's particles may still live, so the effect stays with Hero. Another
    // 0.2 passes the 2.5 and it returns to the pool.
    RunFor(2.4f);
    EXPECT_EQ(effect->GetTransform().Parent(), Find<Transform>("Hero"));
    RunFor(0.2f);
    EXPECT_EQ(effect->GetTransform().Parent(), &pool->GetTransform());
    pool->Play("Puff", kUp);
    EXPECT_EQ(Copies(), 1);
    // The single copy is busy again, so this play has to create a second one.
    pool->Play("Puff", kUp);
    EXPECT_EQ(Copies(), 2);
}

TEST_F(PSPoolTest, TheFirstPoolOutlivesLevelsAndReplacesAnEffectThatWentWithOne)
{
    const Ref<PSPool> pool = PSPool::Instance();
    pool->Play("Puff", kUp, {}, Find<Transform>("Hero"));
    // Loading replaces Hero and takes the attached copy with it. The new level's own pool gives
    // way to the first, which must then make a new copy instead of using the lost one.
    LoadPool();
    EXPECT_THAT(Scenes::FindAll<PSPool>(), testing::ElementsAre(pool));
    EXPECT_EQ(Copies(), 0);
    pool->Play("Puff", kUp);
    EXPECT_EQ(Copies(), 1);
}

}  // namespace
}  // namespace nightjar
