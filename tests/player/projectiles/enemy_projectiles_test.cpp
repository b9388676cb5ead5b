#include "engine/physics/collision.h"
#include "player/projectiles/bullet_projectile.h"
#include "player/projectiles/grenade_projectile.h"
#include "support/in_level_test.h"
#include "units/model/iunit.h"

namespace nightjar {
namespace {

/// Counts the hits that it takes, and can turn them back.
class Dummy : public Component, public IUnit {
public:
    Vec3 Position() const override { return GetTransform().Position(); }
    Vec3 Velocity() const override { return {}; }
    UnitRole Role() const override { return role; }
    Ref<Transform> HitBone() const override { return {}; }
    float VisionReducement() const override { return 1; }

    void GetHit(HitType, Ref<Component> source, float damage, Vec3) override
    {
        taken += damage;
        // A dummy that reflects must be hit by a bullet, since the source is used as one. The new
        // course is fixed at west whatever way the bullet came.
        if (reflects) {
            source.As<BulletProjectile>()->SetAsReflected();
            source.As<BulletProjectile>()->SetConstantFlightDirection(kLeft);
        }
    }

    UnitRole role = UnitRole::Player;
    bool reflects = false;
    float taken = 0;
};

// A grenade whose update and collision handler do nothing, so a landing can be counted from its
// flight alone.
class Dud : public GrenadeProjectile {
    void GeneralUpdate(float) override {}
    void OnTriggerCollision(Collider&) override {}
};

class EnemyProjectileTest : public InLevelTest {
protected:
    EnemyProjectileTest() { Enter("levels/hero_yard"); }

    static Ref<Dummy> StandDummy(Vec3 position, UnitRole role)
    {
        const Ref<Object> object = Object::Create("Dummy");
        // A bullet finds the dummy through its layer and collider; the role set below then decides
        // whether the contact does harm.
        object->SetLayer(Layers::Named("Character"));
        object->GetTransform().SetPosition(position);
        object->Add<SphereCollider>();
        const Ref<Dummy> dummy = object->Add<Dummy>();
        dummy->role = role;
        return dummy;
    }

    /// Eastwards, from inside the shooter.
    static Ref<BulletProjectile> Shoot(Dummy& shooter)
    {
        const Ref<BulletProjectile> bullet = Spawn<BulletProjectile>("projectiles/enemy_bullet", shooter.Position());
        bullet->Launch(shooter.GetObject(), kRight, 2, 12, UnitRole::Player);
        return bullet;
    }
};

TEST_F(EnemyProjectileTest, ABulletStopsAtAnyoneButHarmsOnlyItsTargetsAndTheRoleless)
{
    float z = -1;
    // Each pair gives a role and the damage expected. The bullet targets the player: a unit
    // without a role is harmed as well, while a fellow guard takes nothing but still stops it.
    for (const auto& [role, damage] :
         {std::pair{UnitRole::Player, 2}, std::pair{UnitRole::None, 2}, std::pair{UnitRole::Terrorist, 0}}) {
        // Each role gets its own lane, at z -2.3, -3.6 and -4.9, so no bullet meets a dummy from
        // another round.
        z -= 1.3f;
        const Ref<Dummy> victim = StandDummy({6, 1, z}, role);
        const Ref<BulletProjectile> bullet = Shoot(*StandDummy({2, 1, z}, UnitRole::Terrorist));
        RunFor(1);
        EXPECT_EQ(victim->taken, damage) << NameOf(role);
        // The victim's centre is at 6, so the bullet rests half a metre short, on his near side.
        // Three seconds later it is gone and the reference reads as empty.
        EXPECT_NEAR(PositionOf(bullet).x, 5.5f, 0.2f);
        RunFor(3);
        EXPECT_FALSE(bullet);
    }
}

TEST_F(EnemyProjectileTest, AReflectedBulletFliesOnToItsNextContact)
{
    StandDummy({6, 1, -3}, UnitRole::Player)->reflects = true;
    const Ref<BulletProjectile> bullet = Shoot(*StandDummy({3, 1, -3}, UnitRole::Terrorist));
    // It flies 3 metres east to the dummy, then nearly 6 back west; at 12 metres a second that
    // takes about 0.75 seconds, so the time is ample.
    RunFor(1.5f);
    EXPECT_FALSE(bullet->IsEnabled());
    EXPECT_NEAR(PositionOf(bullet).x, 0.25f, 0.2f) << "past its shooter, at the west wall";
}

TEST_F(EnemyProjectileTest, AGrenadeArcsByItsDistanceAndLandsOnce)
{
    const Vec3 start(2, 1, -3);
    // The second throw ends where it starts, which checks a distance of zero.
    for (const Vec3& end : {Vec3(7, 1, -3), start}) {
        const Ref<Dud> grenade = Spawn<Transform>("projectiles/grenade")->GetObject().Add<Dud>();
        int landings = 0;
        grenade->EventLanded.Add(this, [&] { ++landings; });
        grenade->Launch(nullptr, {.targetPosition = end, .launchPoint = start}, 5, UnitRole::Player);
        RunFor(0.5f);
        // The height halfway is the launch height plus twice the distance: 1 + 2 * 5 = 11 for the
        // first throw, and 1 for the throw onto its own spot.
        EXPECT_NEAR(PositionOf(grenade).y, 1 + 2 * Distance(start, end), 0.05f);
        RunFor(1);
        EXPECT_LT(Distance(PositionOf(grenade), end), 1e-3f);
        EXPECT_EQ(landings, 1);
    }
}

}  // namespace
}  // namespace nightjar
