/*
 * Runs a coin from its drop or waiting place to the hero, and pays out once. A collectable coin
 * stands still until the hero is near, then becomes a flying one. A flying coin first falls freely
 * for the drop time, then is drawn to the hero and finally stops colliding. Either a touch or
 * closeness to the hero leads to Collect, which gives money or opens the door and destroys the
 * coin.
 */
#include "meta/pickups/coin_drop.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "engine/scene/time.h"
#include "foundation/scene/scene_search.h"
#include "levels/set_pieces/door_script.h"
#include "meta/economy/money_adder.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/audio_manager.h"
#include "services/effects/ps_pool.h"

namespace nightjar {
namespace {

// Shares of the drop time.
constexpr float kTouchableAfter = 0.5f;
// Being above one, it leaves a stretch in which the coin is already drawn but still has weight and
// a collider. With a drop time of 1 second, the pull starts after 1 second and both are switched
// off after 1.2.
constexpr float kWeightlessAfter = 1.2f;

// Added to the hero's position, so that the coin heads for a point above it.
constexpr float kPocketHeight = 0.6f;

}  // namespace

NIGHTJAR_CLASS(CoinDrop);

void CoinDrop::Describe(Type<CoinDrop>& type)
{
    type.Field("collectType", &CoinDrop::collectType);
    type.Field("dropType", &CoinDrop::dropType);
    type.Field("moneyAmount", &CoinDrop::moneyAmount);
    type.Field("rotationSpeed", &CoinDrop::rotationSpeed);
    type.Field("dropTime", &CoinDrop::dropTime);
    type.Field("acc", &CoinDrop::acc);
    type.Field("airFriction", &CoinDrop::airFriction);
    type.Field("fakeSpeed", &CoinDrop::fakeSpeed);
    type.Field("pickRange", &CoinDrop::pickRange);
    type.Field("collectRange", &CoinDrop::collectRange);
    type.Field("coinCollect", &CoinDrop::coinCollect);
    type.Rule(&CoinDrop::CheckAuthoring);
}

void CoinDrop::CheckAuthoring(Complaints& complaints) const
{
    const Ref<RigidBody> body = Get<RigidBody>();
    const Ref<Collider> trigger = Get<Collider>();
    if (!body || !trigger || !trigger->IsTrigger()) {
        complaints.push_back("a coin needs a RigidBody and a trigger collider");
    } else if (collectType == CollectType::collectable && (!body->IsKinematic() || trigger->IsEnabled())) {
        // WaitForHero switches both settings over when the hero comes near, so the coin has to
        // start with them the other way round.
        complaints.push_back("a waiting coin must be kinematic, with its collider off");
    }
    const Ref<Scene> level = GetObject().GetScene();
    // Collecting a key coin opens the level's door. A coin that is in no scene has no level to
    // search, so the rule passes it over.
    if (dropType == DropType::key && level && FindAllIn<DoorScript>(*level).empty()) {
        complaints.push_back("a key coin needs a door in its level");
    }
}

void CoinDrop::OnStart()
{
    rb = Get<RigidBody>();
    c = Get<Collider>();
    if (coinCollect) {
        // The authored effect only marks a place: its object is hidden, and Collect plays a pooled
        // effect at its position.
        coinEffectPivot = coinCollect->GetTransform();
        coinCollect->GetObject().SetActive(false);
    }
}

void CoinDrop::OnFrame()
{
    // The turn is multiplied from the left, so the coin spins about the world's up axis even if it
    // is tilted.
    GetTransform().SetRotation(AngleAxis(rotationSpeed * Time::Delta(), kUp) * GetTransform().Rotation());
    const Ref<Character> hero = GameConnector::Player();
    if (!hero) {
        return;
    }
    if (collectType == CollectType::collectable) {
        WaitForHero(hero->GetTransform().Position());
    } else {
        FlyToHero(hero->GetTransform().Position());
    }
}

void CoinDrop::WaitForHero(Vec3 hero)
{
    if (Distance(GetTransform().Position(), hero) < collectRange) {
        // The change is one-way. The drop timer counts only in FlyToHero, so the coin still gets
        // its whole drop time from here.
        collectType = CollectType::flying;
        c->SetEnabled(true);
        rb->SetKinematic(false);
    }
}

void CoinDrop::FlyToHero(Vec3 hero)
{
    dropTimer += Time::Delta();
    if (dropTimer <= dropTime) {
        return;
    }
    if (dropTimer > dropTime * kWeightlessAfter) {
        // From now on no touch can collect the coin, and only the pick range ends its flight.
        c->SetEnabled(false);
        rb->SetGravity(false);
    }
    const Vec3 way = hero + kUp * kPocketHeight - GetTransform().Position();
    // Friction limits the speed: with acc 1 and airFriction 0.9, a straight flight settles at 9,
    // since (9 + 1) * 0.9 is 9 again.
    rb->SetVelocity((rb->Velocity() + Normalized(way) * acc) * airFriction);
    // This extra step covers a share of the remaining way: with fakeSpeed 3 and a frame of 0.02
    // seconds, 6 percent of it.
    GetTransform().Move(way * Time::Delta() * fakeSpeed);
    if (Length(way) < pickRange) {
        Collect();
    }
}

void CoinDrop::OnTriggerEnter(Collider& /*other*/)
{
    // Ignores touches right after the drop: with a drop time of 1 second, one at 0.4 seconds does
    // nothing.
    if (dropTimer > dropTime * kTouchableAfter) {
        Collect();
    }
}

void CoinDrop::Collect()
{
    // The exchange returns the old value, so just the first call gets through, even if a touch and
    // the pick range both report the coin.
    if (std::exchange(collected, true)) {
        return;
    }
    AudioManager::PlayAtPosition(AudioPlace::Money_Pickup, GetTransform().Position());
    if (dropType == DropType::money) {
        MoneyAdder::Instance()->AddGoldMultiplied(moneyAmount, MoneyAdder::kInLevelPlace);
    } else {
        DoorScript::Instance()->Open();
    }
    // The effect is optional; without a pool or a pivot the coin still pays and disappears.
    if (const Ref<PSPool> effects = PSPool::Instance(); effects && coinEffectPivot) {
        effects->Play(PSMarkers::BestOfBest, coinEffectPivot->Position(), coinEffectPivot->Rotation());
    }
    Destroy(GetObject());
}

}  // namespace nightjar
