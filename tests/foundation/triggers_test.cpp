/*
 * Checks triggers, which are content assets that components raise and subscribe to by identifier.
 * The fixture registers a few of them and hangs a listener on "Out", so a test can raise "In" or
 * "Aim", let the loaded components react, and read the listener's count. Because the assets belong
 * to the content and not to a scene, the subscription stays valid while each test loads its own
 * objects.
 */
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "foundation/triggers/trigger_sources.h"
#include "foundation/triggers/trigger_to_shoot.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

class Listener : public Component {
public:
    void Hear() { ++heard; }

    int heard = 0;
};
NIGHTJAR_CLASS(Listener);

class Triggers : public EngineTest {
protected:
    Triggers()
    {
        AddFile("test/t", R"(
            assets:
              In: {class: SimpleTrigger}
              Out: {class: SimpleTrigger}
              Touch: {class: CollisionTrigger}
              Aim: {class: Vector2Trigger}
        )");
        in = Content::Load<SimpleTrigger>("test/t/In");
        aim = Content::Load<Vector2Trigger>("test/t/Aim");
        listener = Object::Create("Listener")->Add<Listener>();
        // The tests load their scenes after this, which would otherwise remove the listener along
        // with the scene before.
        listener->GetObject().SurviveLoads();
        Content::Load<SimpleTrigger>("test/t/Out")->AddCallback(listener.Get(), &Listener::Hear);
    }

    Ref<SimpleTrigger> in;
    Ref<Vector2Trigger> aim;
    Ref<Listener> listener;  // of "Out"
};

TEST_F(Triggers, ReachOnlyLiveSubscribersOnceAndOnlyFromLiveAuthors)
{
    aim->AddCallback(listener.Get(), &Listener::Hear);
    aim->AddCallback(listener.Get(), &Listener::Hear);
    const Ref<Listener> author = Object::Create("Author")->Add<Listener>();
    author->SetEnabled(false);

    // The qualified name picks the base class's raise, which drops a call from a disabled author.
    // The raise with a position goes through for the same author.
    aim->SimpleTrigger::Raise(author);
    EXPECT_EQ(listener->heard, 0);
    aim->Raise(author, {1, 2});
    // Subscribed twice, heard once.
    EXPECT_EQ(listener->heard, 1);
    EXPECT_THAT(aim->StateToString(), testing::EndsWith("   Author  (1, 2)"));

    listener->GetObject().SetActive(false);
    aim->Raise(nullptr, {});
    EXPECT_EQ(listener->heard, 1);
}

TEST_F(Triggers, AKeyRelaysAndTogglesAPause)
{
    LoadObjects(R"(
        Box:
          components:
            TriggerOnButton: {pTypes: [OnPress], buttons: [P], triggers: [test/t/In]}
            TriggerToTriggers: {input: test/t/In, output: [test/t/Out, test/t/Out]}
            TriggersToTrigger: {input: [test/t/In], output: test/t/Out}
            TriggerToPause: {trigger: test/t/In}
    )");
    Time::SetScale(2);
    Input::Push(KeyEvent{Key::P});
    RunFrames(3);
    // One press raises "In" once, even over three frames. Two calls come through the output that
    // is listed twice and one through the other relay.
    EXPECT_EQ(listener->heard, 3);
    EXPECT_EQ(Time::Scale(), 0);
    in->Raise();
    // The second raise brings back the scale found before the pause, 2, and not the usual 1.
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(Triggers, ATimerLoopsOrEnds)
{
    const Ref<SimpleTrigger> out = Content::Load<SimpleTrigger>("test/t/Out");
    TriggerOnTimer::CreateNew(out, 0.095f, true);
    TriggerOnTimer::CreateNew(out, 0.095f, false);
    RunFrames(35);
    // Three calls from the looped timer and one from the other.
    EXPECT_EQ(listener->heard, 3 + 1);
}

TEST_F(Triggers, TheShortestCountdownDestroysOnce)
{
    LoadObjects(R"(
        Bomb:
          components:
            TriggerToDestroy: {triggerToDestroy: test/t/In, triggerOnDestruction: test/t/Out, onStart: true,
                               delayFromStart: 0.5, delayFromTrigger: 10}
    )");
    // This starts a countdown of 10 seconds beside the one of 0.5 that runs from the start, and
    // the longer one must not replace it.
    in->Raise();
    RunFor(0.45f);
    EXPECT_TRUE(Find("Bomb"));
    RunFor(0.15f);
    EXPECT_FALSE(Find("Bomb"));
    EXPECT_EQ(listener->heard, 1);
}

TEST_F(Triggers, AContactPassesTheFilterWithTheWayToTheOther)
{
    const Ref<CollisionTrigger> touch = Content::Load<CollisionTrigger>("test/t/Touch");
    touch->AddCallback(listener.Get(), &Listener::Hear);
    LoadObjects(R"(
        Zone:
          components:
            BoxCollider: {trigger: true, size: 4}
            TriggerOnCollision: {lookForName: Door, lookForComponent: SphereCollider, onEnter: test/t/Touch}
        Door: {position: [1, 0, 0], components: {SphereCollider: {}, RigidBody: {gravity: false}}}
        Doormat: {position: [-1, 0, 0], components: {SphereCollider: {}, RigidBody: {gravity: false}}}
    )");
    RunFor(0.1f);
    // The doormat has the right collider too, and its name begins with "Door", so a match on part
    // of the name would count 2.
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(touch->Target(), Find("Door"));
    // The door lies at x 1 from the zone, so the direction points from the zone to the door.
    EXPECT_EQ(touch->Normal(), kRight);
}

TEST_F(Triggers, APushIsAtLeastTheLeastAmplitude)
{
    LoadObjects(R"(
        Eye: {components: {Camera: {main: true}}}
        Ball: {components: {RigidBody: {}, TriggerToPushRigidbody: {targetBody: ., pushTrigger: test/t/Aim}}}
    )");
    aim->Raise(nullptr, {0.5f, 50});
    EXPECT_GT(Find<RigidBody>("Ball")->Velocity().z, 200);
    // The second push is measured from rest, without the speed of the first.
    Find<RigidBody>("Ball")->SetVelocity({});
    aim->Raise(nullptr, {0.5f, 0});
    // A push of zero height still gets a speed of 15, and it goes towards negative z.
    EXPECT_TRUE(Approximately(Find<RigidBody>("Ball")->Velocity(), Vec3(0, 0, -15)));
}

TEST_F(Triggers, AGunAimsAndWaitsToReload)
{
    AddFile("test/bullet", "components: {CacheMe: {pool: Projectiles}}");
    LoadObjects(R"(
        Managers: {components: {SingletonTimer: {}, SingletonPools: {}}}
        Gun:
          components:
            TriggerToShoot: {bullet: test/bullet, simpleTrigger: test/t/In, triggerOnShoot: test/t/Out, reloadCD: 0.1}
    )");
    const Ref<Object> bullet = Find<TriggerToShoot>("Gun")->Shoot({0, 3});
    // The direction (0, 3) points straight up, which is 90 degrees from the x axis.
    EXPECT_NEAR(bullet->GetTransform().Euler().z, 90, 0.01f);
    in->Raise();
    EXPECT_EQ(listener->heard, 1);
    // The reload takes 0.1 seconds, so after 0.15 the gun answers the trigger again.
    RunFor(0.15f);
    in->Raise();
    EXPECT_EQ(listener->heard, 2);
}

TEST_F(Triggers, ARestartLoadsTheSceneAgainWithItsCompanion)
{
    AddFile("test/side", "objects: {Side: {}}");
    LoadObjects(
        "Box: {components: {TriggerToRestartScene: {trigger: test/t/In, additive: true, additional: test/side}}}");
    const Ref<Object> before = Find("Box");
    in->Raise();
    RunFrames();
    // The old box must be gone and not reused, as the lookup by name below would find either.
    EXPECT_FALSE(before);
    EXPECT_TRUE(Find("Box") && Find("Side"));
}

}  // namespace
}  // namespace nightjar
