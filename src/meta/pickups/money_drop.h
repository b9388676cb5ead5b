#pragma once

#include "engine/scene/object.h"

namespace nightjar {

class RigidBody;

/// The coins in a prop or on a hostage. They can be made beforehand, so that dropping them costs only their waking.
class MoneyDrop {
public:
    /// Makes the coins anew, switched off.
    void InstantiateCoins(Vec3 position, Ref<Transform> parent);
    /// Scatters the coins from where they wait, or from `position` if they are yet to be made.
    void DropMoney(Vec3 position);

    static void Describe(Type<MoneyDrop>& type);

    int LootAmount = 0;

private:
    int lootValueEveryN = 0;  // only every Nth coin is worth anything; 0 for all
    float lootDropSpread = 0;
    Ref<RigidBody> lootTemplate;
    List<Ref<RigidBody>> lootRBs;
};

/// A coin that waits, switched off, a little above `feet`.
Ref<RigidBody> MakeLootCoin(Ref<RigidBody> lootTemplate, Vec3 feet, Ref<Transform> parent, bool valued);
/// Sets a waiting coin free, and tosses it up and to a random side.
void ThrowLootCoin(RigidBody& coin, float spread);

}  // namespace nightjar
