#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Damageable;
class KeyPickup;
class ParticleSystem;
class RigidBody;

/// Scatters an enemy's coins when it dies, and hands the hero the key if it carried one. The coins are made beforehand
/// and wait under the enemy, so that a kill costs no more than waking them. Keys do not stack: a hero who already
/// holds one finds this one lying where the enemy fell.
class LootOnDeath : public Component {
public:
    /// Tops the waiting coins up to as many as a death drops.
    void InstantiateCoins();
    /// Never more than a death would.
    void DropMoney(int amount);
    void AdditionalMoneyDrop(int amount) { DropMoney(amount); }
    void DropLoot();
    bool ShowKeyTest() const { return showKey || key; }

    /// Scales every number of coins.
    float CoinsMultiplier() const { return coinsMultiplier; }
    void SetCoinsMultiplier(float multiplier) { coinsMultiplier = multiplier; }

    static void Describe(Type<LootOnDeath>& type);

private:
    void OnStart() override;
    void OnDeath();
    void LeaveKeyLying();
    int CoinsFor(int amount) const;
    void CheckAuthoring(Complaints& complaints) const;

    int lootAmount = 0;
    int lootValueEveryN = 0;  // only every Nth coin is worth anything; 0 for all
    float lootDropSpread = 1;
    Ref<Damageable> damageable;
    Ref<RigidBody> lootTemplate;
    bool showKey = false;
    Ref<Object> key;
    Ref<ParticleSystem> keyGlowEffect;
    Ref<KeyPickup> droppedKey;  // what is left lying for a hero with a key in hand
    List<Ref<RigidBody>> lootCoins;
    float coinsMultiplier = 1;
};

}  // namespace nightjar
