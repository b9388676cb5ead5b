/*
 * Checks how pools hand out, take back and create objects, from a bare pool through a keyed set of
 * pools to the scene-wide one that recycles copies of a template. The fixture registers a template
 * whose child records its spawn and despawn calls, and loads a scene with the pool component.
 * Copies then go through create, delete and create again, and the recorded story shows which calls
 * reached them.
 */
#include "foundation/pools/multi_pool.h"
#include "foundation/pools/singleton_pools.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;

class SpawnCounter : public Component, public IPoolable {
public:
    void OnSpawn() override { story += '+'; }
    void OnDespawn() override { story += '-'; }

    std::string story;
};
NIGHTJAR_CLASS(SpawnCounter);

class Pools : public EngineTest {
protected:
    Pools()
    {
        // The marker sits on the root and the counter on a child, so a recorded call proves that
        // children are told too.
        AddFile("test/Dart", R"(
            components: {CacheMe: {pool: Projectiles}}
            children: {Tip: {components: {SpawnCounter: {}}}}
        )");
        LoadObjects(R"(
            Projectiles: {}
            Pools: {components: {SingletonPools: {}}}
        )");
        dart = Content::Load<Object>("test/Dart");
    }

    Ref<Object> dart;
};

TEST_F(Pools, HandOutTheLastReturnedAndGrowWhenEmpty)
{
    const Ref<Object> shelf = Object::Create("Shelf");
    Pool<Object> pool(CloneFactory(dart, shelf->GetTransform()), 2);
    EXPECT_EQ(pool.Get()->Path(), "Shelf/Dart1");
    const Ref<Object> first = pool.Get();
    pool.Return(first);
    EXPECT_EQ(pool.Get(), first);

    Destroy(shelf);
    RunFrames();
    // Both copies went with the shelf, so the pool has to make a third. It has no parent any more,
    // hence the bare path, and the count of 3 still includes the lost ones.
    EXPECT_EQ(pool.Get()->Path(), "Dart2");
    EXPECT_EQ(std::ranges::distance(pool), 3);
}

TEST_F(Pools, AMultiPoolKnowsOnlyItsKeys)
{
    MultiPool<std::string, Tracked> pools;
    pools.Add("a", ObjectFactory<Tracked>(), 2);
    pools.Add("b", ObjectFactory<Tracked>());
    EXPECT_TRUE(pools.TryReturn("b", pools.TryGet("b")));
    EXPECT_EQ(std::ranges::distance(pools.Objects()), 3);

    EXPECT_FALSE(pools.TryGet("c"));
    EXPECT_THROW(pools.Get("c"), Fault);
    EXPECT_THROW(pools.Add("a", ObjectFactory<Tracked>()), Fault);
}

TEST_F(Pools, ADeletedCopySleepsAndComesBackElsewhere)
{
    SingletonPools::Preload(dart, 1);
    const Ref<Object> copy = SingletonPools::Create(dart, {1, 0, 0}, {});
    SingletonPools::Delete(copy);
    RunFrames();
    EXPECT_FALSE(copy->IsActive());

    EXPECT_EQ(SingletonPools::Create(dart, {0, 0, 5}, {}), copy);
    EXPECT_EQ(copy->GetTransform().Position(), Vec3(0, 0, 5));
    // Preloading puts the copy to sleep (-), then follow create (+), delete (-) and the second
    // create (+).
    EXPECT_EQ(copy->GetInChildren<SpawnCounter>()->story, "-+-+");
    EXPECT_EQ(copy->GetTransform().Parent()->GetObject().Path(), "[GENERATED]/Projectiles");
    // Copies gather under a generated parent, and the scene's own object of the same name stays
    // empty.
    EXPECT_EQ(Scenes::Active()->Find("Projectiles")->ChildCount(), 0);
}

TEST_F(Pools, ADisabledMarkerMeansPlainCopies)
{
    dart->Get<CacheMe>()->SetEnabled(false);
    const Ref<Object> copy = SingletonPools::Create(dart, {}, {});
    EXPECT_EQ(copy->GetInChildren<SpawnCounter>()->story, "");
    SingletonPools::Delete(copy);
    RunFrames();
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace nightjar
