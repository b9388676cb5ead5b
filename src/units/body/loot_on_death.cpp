#include "units/body/loot_on_death.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "levels/set_pieces/key_on_character.h"
#include "meta/pickups/coin_drop.h"
#include "player/character/game_connector.h"
#include "units/body/damageable.h"

namespace nightjar {

namespace {

// Where the coins wait, above the enemy's feet.
constexpr float kLowestCoin = 0.5f;
constexpr float kHighestCoin = 0.7f;

// The throw, in shares of the spread.
constexpr float kLeastScatter = 0.2f;
constexpr float kMostScatter = 1.2f;
constexpr float kLeastLift = 0.6f;
constexpr float kMostLift = 0.8f;

constexpr float kCoinSpin = 150;

}  // namespace

NIGHTJAR_CLASS(LootOnDeath);

void LootOnDeath::Describe(Type<LootOnDeath>& type)
{
    type.Field("lootAmount", &LootOnDeath::lootAmount);
    type.Field("lootValueEveryN", &LootOnDeath::lootValueEveryN);
    type.Field("lootDropSpread", &LootOnDeath::lootDropSpread);
    type.Field("damageable", &LootOnDeath::damageable).Required();
    type.Field("lootTemplate", &LootOnDeath::lootTemplate).Required();
    type.Field("showKey", &LootOnDeath::showKey);
    type.Field("key", &LootOnDeath::key);
    type.Field("keyGlowEffect", &LootOnDeath::keyGlowEffect);
    type.Rule(&LootOnDeath::CheckAuthoring);
}

void LootOnDeath::CheckAuthoring(Complaints& complaints) const
{
    if (lootTemplate && !(lootTemplate->Get<RigidBody>() && lootTemplate->Get<CoinDrop>())) {
        complaints.push_back("the loot needs a RigidBody and a CoinDrop on its root");
    }
}

void LootOnDeath::OnStart()
{
    InstantiateCoins();
    damageable->EventDeath.Add(this, &LootOnDeath::OnDeath);
}

void LootOnDeath::OnDeath()
{
    DropMoney(lootAmount);
    DropLoot();
}

int LootOnDeath::CoinsFor(int amount) const
{
    return TruncateToInt(coinsMultiplier * static_cast<float>(amount));
}

void LootOnDeath::InstantiateCoins()
{
    for (int index = lootCoins.Count(); index < CoinsFor(lootAmount); ++index) {
        const Vec3 position = GetTransform().Position() + kUp * Random::Range(kLowestCoin, kHighestCoin);
        const Ref<Object> coin = Instantiate(lootTemplate, {.position = position, .rotation = Quat()});
        coin->GetTransform().SetParent(GetTransform());
        coin->SetActive(false);
        if (!IsValuedCoin(index, lootValueEveryN)) {
            coin->Get<CoinDrop>()->moneyAmount = 0;
        }
        lootCoins.push_back(coin->Get<RigidBody>());
    }
}

void LootOnDeath::DropMoney(int amount)
{
    const int count = CoinsFor(amount);
    if (lootCoins.Count() != count) {
        InstantiateCoins();
    }
    for (int index = 0; index < std::min(count, lootCoins.Count()); ++index) {
        Throw(*lootCoins[index]);
    }
    lootCoins.clear();
}

void LootOnDeath::Throw(RigidBody& coin) const
{
    coin.GetObject().SetActive(true);
    coin.GetTransform().SetParent(nullptr);

    const Vec2 heading = Random::InsideUnitCircle();
    const Vec2 scatter = heading * Random::Range(kLeastScatter, kMostScatter);
    const float lift = Random::Range(kLeastLift, kMostLift);
    coin.SetVelocity(Vec3(scatter.x, lift, scatter.y) * lootDropSpread);
    coin.SetAngularVelocity(kUp * kCoinSpin);
}

void LootOnDeath::DropLoot()
{
    if (!key) {
        return;
    }
    if (keyGlowEffect) {
        keyGlowEffect->GetObject().SetActive(false);
    }
    if (const Ref<KeyOnCharacter> holder = GameConnector::PlayerKeyOnChar()) {
        holder->TakeKey(key);
    }
}

}  // namespace nightjar
