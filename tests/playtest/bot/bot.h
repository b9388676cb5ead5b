#pragma once

#include "playtest/bot/pathfinder.h"
#include "playtest/driver.h"

namespace nightjar {
class PlayerStatsHandler;
class RollingSlot;
class ShopRoulette;
}  // namespace nightjar

namespace nightjar::playtest {

/// Plays the game with one finger: steers the stick in a level, and presses on through the screens between levels.
class Bot : public Tracked {
public:
    /// A `sturdy` hero takes no damage, which shows whether a level can be finished rather than whether it is fair.
    Bot(Driver& driver, bool sturdy) : driver(driver), sturdy(sturdy) {}

    /// A `Failure` if it gets stuck, or keeps dying without getting any further.
    void WinLevels(int count);

private:
    void NoticeLevel();
    void Steer();
    void PressOn();
    struct Purchase {
        bool waiting = false;  // for the reels, for a button, or for a bought card to fly in
        std::optional<Vec2> press;
    };
    Purchase Shop();
    void LiftFinger();
    std::string Whereabouts() const override;

    Driver& driver;
    bool sturdy;
    Ref<PlayerStatsHandler> hero;
    Ref<ShopRoulette> shoppedAt;  // he buys once a showing
    Ref<RollingSlot> boughtFrom;
    Pathfinder pathfinder;
    double levelBeganAt = 0;  // real seconds
    double nextTapAt = 0;
    bool steering = false;
};

}  // namespace nightjar::playtest
