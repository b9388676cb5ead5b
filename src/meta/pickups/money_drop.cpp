/*
 * Makes loot coins and throws them. InstantiateCoins prepares them switched off, and DropMoney
 * wakes and tosses them, making them first if their number does not match LootAmount. Both share
 * lootRBs, whose entries may have become empty and are therefore tested before use. MakeLootCoin
 * and ThrowLootCoin do the work for one coin and need no MoneyDrop.
 */
#include "meta/pickups/money_drop.h"

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "meta/pickups/coin_drop.h"

namespace nightjar {
namespace {

constexpr float kLowestStart = 0.5f;  // metres
constexpr float kHighestStart = 0.7f;
constexpr float kSpin = 150;  // radians a second, which the coin's body caps

// Shares of the spread.
constexpr float kLeastThrow = 0.2f;
constexpr float kMostThrow = 1.2f;
constexpr float kLeastLift = 0.6f;
constexpr float kMostLift = 0.8f;

}  // namespace

void MoneyDrop::Describe(Type<MoneyDrop>& type)
{
    type.Field("LootAmount", &MoneyDrop::LootAmount);
    type.Field("lootValueEveryN", &MoneyDrop::lootValueEveryN);
    type.Field("lootDropSpread", &MoneyDrop::lootDropSpread);
    type.Field("lootTemplate", &MoneyDrop::lootTemplate);
    type.Rule([](const MoneyDrop& drop, Complaints& complaints) {
        if (drop.LootAmount > 0 && !drop.lootTemplate) {
            complaints.push_back("there is loot, but no lootTemplate to make it from");
        }
    });
}

void MoneyDrop::InstantiateCoins(Vec3 position, Ref<Transform> parent)
{
    // The list is emptied as it is taken, so the new coins never mix with the old ones.
    for (const Ref<RigidBody>& old : std::exchange(lootRBs, {})) {
        if (old) {
            Destroy(old->GetObject());
        }
    }
    for (int index = 0; index < LootAmount; ++index) {
        lootRBs.push_back(MakeLootCoin(lootTemplate, position, parent, IsValuedCoin(index, lootValueEveryN)));
    }
}

void MoneyDrop::DropMoney(Vec3 position)
{
    // If 5 coins wait and LootAmount has since become 8, the 5 are destroyed and 8 new ones are
    // made at `position`.
    if (lootRBs.Count() != LootAmount) {
        InstantiateCoins(position, nullptr);
    }
    for (const Ref<RigidBody>& coin : lootRBs) {
        if (coin) {
            ThrowLootCoin(*coin, lootDropSpread);
        }
    }
}

Ref<RigidBody> MakeLootCoin(Ref<RigidBody> lootTemplate, Vec3 feet, Ref<Transform> parent, bool valued)
{
    const Vec3 start = feet + kUp * Random::Range(kLowestStart, kHighestStart);
    const Ref<RigidBody> coin = Instantiate(lootTemplate, {.position = start, .rotation = Quat()});
    coin->GetObject().SetActive(false);
    coin->GetTransform().SetParent(parent);  // only now, so that a giant's coins are no bigger
    // A worthless coin still drops like the rest. A valued one keeps the amount set in the
    // template, which must therefore carry a CoinDrop.
    if (!valued) {
        coin->Get<CoinDrop>()->moneyAmount = 0;
    }
    return coin;
}

void ThrowLootCoin(RigidBody& coin, float spread)
{
    coin.GetTransform().SetParent(nullptr);
    coin.GetObject().SetActive(true);
    const Vec2 direction = Random::InsideUnitCircle();
    const Vec2 sideways = direction * Random::Range(kLeastThrow, kMostThrow);
    // With a spread of 5, a coin rises at 3 to 4 and moves sideways at no more than 6, as the
    // direction is at most 1 long.
    coin.SetVelocity(Vec3(sideways.x, Random::Range(kLeastLift, kMostLift), sideways.y) * spread);
    coin.SetAngularVelocity(kUp * kSpin);
}

}  // namespace nightjar
