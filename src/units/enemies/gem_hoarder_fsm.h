#pragma once

#include "units/enemies/multiple_health_johnny_fsm.h"

namespace nightjar {

class LootOnDeath;
class Object;

/// A fat guard who carries the level's takings and never fights. Every hit knocks coins out of him, more each time,
/// and sets him dribbling a run of coins behind him as he goes to look where he was struck.
///
/// The run's clock is never wound back: the first run drops a coin each `poopPeriod`, and every later run, whose
/// coins are all long due, drops them on consecutive frames.
class GemHoarderFSM : public MultipleHealthJohnnyFSM {
public:
    /// While set he only turns to face the hero.
    void LookAtPlayer(bool lookAt) { look = lookAt; }

    /// Counts a tick once each `tickPeriod` of `tickTimer`: whether a tick is due, which it then counts in `tickN`.
    static bool IncreaseTicksByPeriod(float tickPeriod, float tickTimer, int& tickN);

    static void Describe(Type<GemHoarderFSM>& type);

protected:
    void OnStart() override;
    void Cycle(float delta) override;
    void OnDamage(float damage, Vec3 hitImpulse) override;

private:
    static constexpr float lookAheadOnHit = 1;  // metres ahead of him, where he goes to look once a hit phase is over
    static constexpr float coinHeight = 0.05f;  // metres
    static constexpr float coinBehind = 0.2f;
    static constexpr float coinScatter = 0.35f;

    void DropCoins(float delta);
    void DropCoin();

    int moneyDropOnHit = 1;    // coins thrown by the first hit; each later one throws as many more
    int moneyPoopedOnRun = 3;  // one more than this falls in a run
    float poopPeriod = 0.5f;   // seconds
    Ref<Object> moneyTemplate;

    float poopGoldTimer = 0;  // seconds since the first hit
    int poopedGold = -1;      // coins of this run so far; -1 before the first hit
    int nHit = 1;
    bool look = false;
    Ref<LootOnDeath> lootOnDeath;
};

}  // namespace nightjar
