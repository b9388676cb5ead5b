/*
 * Kills, wounds or pings a freshly loaded body and samples the scene at chosen moments afterwards.
 * The reactions overlap and run on their own clocks, so the lengths given to RunFor are the
 * substance of these tests: they bracket when something starts, or leave enough time for it to
 * end. Objects created or detached on the way are looked up by name or through references taken
 * before the death.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/rendering/shader_utils.h"
#include "units/body/body_ping.h"
#include "units/body/body_test.h"
#include "units/body/effects_on_damage.h"
#include "units/body/enemy_ragdoll.h"

namespace nightjar {

namespace {

using DeathReactionsTest = BodyTest;

TEST_F(DeathReactionsTest, TheBodyIsThrownDropsItsWeaponAndComesToRestOnTheFloor)
{
    Load();
    const Ref<RigidBody> hips = Find<RigidBody>("Hips");
    const Ref<RigidBody> weapon = Find<RigidBody>("Weapon");
    Kill({0, 3, 5});
    // The impulse given to the killing blow arrives unchanged as the velocity of the hips, before
    // any frame has run.
    EXPECT_EQ(hips->Velocity(), Vec3(0, 3, 5));
    EXPECT_FALSE(body->Get<Collider>()->IsEnabled());
    EXPECT_FALSE(Find("Cone")->IsActive());
    EXPECT_EQ(Find<SkinnedRenderer>("Body")->GetMaterial()->GetShader(), ShaderUtils::GetSimpleToonShader());

    // The weapon is let go between 0.15 and 0.25 s after death: still kinematic at the first look,
    // without parent or working collider at the second.
    RunFor(0.15f);
    EXPECT_TRUE(weapon->IsKinematic());
    RunFor(0.1f);
    EXPECT_FALSE(weapon->GetTransform().Parent());
    EXPECT_FALSE(weapon->Get<Collider>()->IsEnabled());

    RunFor(5);
    EXPECT_GT(hips->GetTransform().Position().z, 0.5f);
    for (const Ref<RigidBody>& part : {hips, weapon, Find<RigidBody>("Head")}) {
        EXPECT_NEAR(part->GetTransform().Position().y, 0.2f, 0.25f) << part->GetObject().Name();
        EXPECT_TRUE(part->IsAsleep()) << part->GetObject().Name();
    }
}

TEST_F(DeathReactionsTest, AHiddenBodySinksAndItsEffectIsClearedAway)
{
    Load();
    body->Get<EnemyRagdoll>()->SetHideBody(true);
    body->Get<EnemyRagdoll>()->SetHideBodyEffect(Content::Load<ParticleSystem>("effects/sparkle"));
    Kill();
    RunFor(0.7f);
    EXPECT_FLOAT_EQ(Find<Transform>("sparkle")->Position().y, 0.1f);

    // The effect was there at 0.7 s and must be gone by 2.7 s, when the hips and the dropped
    // weapon have both sunk more than two metres.
    RunFor(2);
    EXPECT_FALSE(Find("sparkle"));
    EXPECT_LT(Find<Transform>("Hips")->Position().y, -2);
    EXPECT_LT(Find<Transform>("Weapon")->Position().y, -2);
}

TEST_F(DeathReactionsTest, OneWithoutABodyVanishes)
{
    Load("components: {EnemyRagdoll: {noBody: true}}");
    Kill(kUp);
    RunFor(1);
    EXPECT_EQ(body->GetTransform().LocalScale(), Vec3(0));
}

TEST_F(DeathReactionsTest, AnEffectOutsideThePoolPlaysInPlaceUnlessSwitchedOff)
{
    Load("components: {Damageable: {health: 3}}, children: {Wound: {components: {PSWrapper: remove}}}");
    const Ref<ParticleSystem> wound = Find<ParticleSystem>("Wound");
    body->Get<EffectsOnDamage>()->SetEnabled(false);
    body->Hit(1, kForward, {});
    EXPECT_FALSE(wound->IsPlaying());

    body->Get<EffectsOnDamage>()->SetEnabled(true);
    body->Hit(1, kForward, {});
    EXPECT_TRUE(wound->IsPlaying());

    RunFor(2);
    // Death takes the effect off the body, so it plays on without a parent.
    Kill();
    EXPECT_TRUE(wound->IsPlaying());
    EXPECT_FALSE(wound->GetTransform().Parent());
}

TEST_F(DeathReactionsTest, StainsSpreadOneAfterAnother)
{
    Load();
    Kill();
    RunFor(0.1f);
    EXPECT_TRUE(Find("Stains/Big")->IsActive());
    EXPECT_FALSE(Find("Stains/Middle")->IsActive());

    // One second after death the last stain has caught up with the first in colour and has grown
    // to its full 0.3, though at 0.1 s the middle one had not even appeared.
    RunFor(0.9f);
    EXPECT_EQ(Find<SpriteRenderer>("Stains/Small")->GetColor(), Find<SpriteRenderer>("Stains/Big")->GetColor());
    EXPECT_FLOAT_EQ(Find<Transform>("Stains/Small")->LocalScale().x, 0.3f);
}

TEST_F(DeathReactionsTest, TwoPingsInARowGiveOneFlashOfItsOwn)
{
    Load();
    // This is a reference to the renderer's own list, so the later counts see materials added
    // after this line.
    const List<Ref<Material>>& materials = Find<SkinnedRenderer>("Body")->Materials();
    body->Get<BodyPing>()->PingBody();
    RunFor(0.3f);
    body->Get<BodyPing>()->PingBody();
    // Now 0.7 s after the first ping and 0.4 s after the second, no flash has been added yet. By
    // 1.8 s there is exactly one, not one for each ping.
    RunFor(0.4f);
    EXPECT_EQ(materials.Count(), 1);

    RunFor(1.1f);
    ASSERT_EQ(materials.Count(), 2);
    EXPECT_EQ(materials[1]->GetColor().a, 0);
    // The flash has faded to 0 while the loaded asset keeps its alpha of 1, so the fade must work
    // on a copy and not on the shared material.
    EXPECT_EQ(Content::Load<Material>("materials/body_flash")->GetColor().a, 1);
}

}  // namespace

}  // namespace nightjar
