#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class ParticleSystem;
class RigidBody;

/// A coin, or a key that behaves like one. A placed coin waits until the hero comes near. A flying one, as loot is from
/// the start, falls for a moment and then homes on him wherever he is.
class CoinDrop : public Component {
public:
    enum class CollectType { collectable, flying };
    enum class DropType { key, money };

    /// Credits it, or opens the door. Only the first call counts.
    void Collect();
    DropType dropTypeG() const { return dropType; }

    static void Describe(Type<CoinDrop>& type);

    int moneyAmount = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void WaitForHero(Vec3 hero);
    void FlyToHero(Vec3 hero);
    void CheckAuthoring(Complaints& complaints) const;

    CollectType collectType = CollectType::flying;
    DropType dropType = DropType::money;
    float rotationSpeed = 0;  // degrees a second
    float dropTime = 0;       // seconds of falling before it homes
    float acc = 0;            // metres a second, gained each frame
    float airFriction = 1;    // the share of its velocity that it keeps each frame
    float fakeSpeed = 0;      // the share of the way that it is moved besides, per second
    float pickRange = 0;
    float collectRange = 0;
    Ref<ParticleSystem> coinCollect;

    float dropTimer = 0;
    bool collected = false;
    Ref<RigidBody> rb;
    Ref<Collider> c;
    Ref<Transform> coinEffectPivot;
};

/// Whether the coin at `index` of a group is worth anything, when only every `interval`th is. With 0, all are.
constexpr bool IsValuedCoin(int index, int interval)
{
    return interval == 0 || index % interval == 0;
}

}  // namespace nightjar
