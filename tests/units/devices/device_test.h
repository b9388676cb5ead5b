#pragma once

#include "engine/input/input.h"
#include "levels/flow/level_start_functions.h"
#include "support/in_level_test.h"
#include "units/model/iunit.h"

namespace nightjar {

/// A test level with devices in it, and play begun: the hero is out of his elevator and the devices are running.
class DeviceTest : public InLevelTest {
protected:
    /// What a device did to it: a unit that stands where it is put and keeps count of its hits.
    struct StandIn : Tracked, IUnit {
        StandIn(UnitRole role, Vec3 position) : role(role), position(position) {}

        Vec3 Position() const override { return position; }
        Vec3 Velocity() const override { return {}; }
        UnitRole Role() const override { return role; }
        Ref<Transform> HitBone() const override { return nullptr; }
        float VisionReducement() const override { return 1; }
        void GetHit(HitType, Ref<Component>, float, Vec3 impulse) override
        {
            hitTimes.push_back(Time::Now());
            impulses.push_back(impulse);
        }

        UnitRole role;
        Vec3 position;
        List<double> hitTimes;
        List<Vec3> impulses;
    };

    void Play(std::string_view level)
    {
        Enter(level);
        for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
            Input::Push(FingerEvent{action, {270, 420}, 0});
            RunFrames();
        }
        RunFor(0.5f);
        ASSERT_TRUE(LevelStartFunctions::Instance()->GameplayStarted());
    }

    /// Out of every device's way, in the start room's far corner.
    static void HeroAside() { Hero().SetPosition({10.5f, 0, -9}); }

    /// Runs until it holds, for 20 seconds at most, and gives the seconds it took.
    float RunUntil(const std::function<bool()>& condition)
    {
        float seconds = 0;
        for (; !condition() && seconds < 20; seconds += kFrame) {
            RunFrames();
        }
        EXPECT_TRUE(condition());
        return seconds;
    }
};

}  // namespace nightjar
