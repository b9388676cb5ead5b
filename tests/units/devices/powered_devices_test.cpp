/*
 * Puts a laser gate, a turret, a camera and a patrolling mover through loss of power, jamming and
 * pauses. Each test changes a device or moves the hero, lets game time pass with RunFor or
 * RunFrames, and then reads the device's state, materials or position. The gate and the turret
 * have two separate stops, power and jamming, and run only while neither holds them.
 */
#include "engine/render/renderer.h"
#include "units/devices/alert_camera.h"
#include "units/devices/device_disabler.h"
#include "units/devices/device_test.h"
#include "units/devices/lasers_trap.h"
#include "units/devices/patrol_logic.h"
#include "units/devices/turrel_fsm.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {
namespace {

class PoweredDevicesTest : public DeviceTest {
protected:
    PoweredDevicesTest()
    {
        Play("levels/power_cut");
        HeroAside();
        button = Find<DeviceDisabler>("Button");
        gate = Find<LasersTrap>("Gate");
        turret = Find<TurrelFSM>("Turret");
    }

    Ref<DeviceDisabler> button;
    Ref<LasersTrap> gate;
    Ref<TurrelFSM> turret;
};

TEST_F(PoweredDevicesTest, OnlyTheHeroPressesTheButtonAndItCutsThePowerForGood)
{
    const Ref<EnemyFSM> guard = Spawn<EnemyFSM>("enemies/rifleman", PositionOf(button));
    RunFor(0.5f);
    EXPECT_FALSE(button->Pressed());
    // The guard leaves the scene first, so that the press below can come from nobody but the hero.
    Destroy(guard->GetObject());

    Hero().SetPosition(PositionOf(button));
    RunFor(0.1f);
    EXPECT_TRUE(button->Pressed());
    EXPECT_TRUE(gate->IsLive()) << "not before the cap is down";
    // The press shows within 0.1 s but the power goes later: at 0.1 s the gate is still live, and
    // by 0.3 s both devices are dead and the materials swapped.
    RunFor(0.2f);
    EXPECT_FALSE(gate->IsLive());
    EXPECT_FALSE(turret->IsTurrelWork());
    EXPECT_EQ(Find<Renderer>("Button/Cap")->GetMaterial()->Id(), "materials/devices/ButtonSpent");
    EXPECT_EQ(Find<Renderer>("Button/Tubes/Main")->GetMaterial()->Id(), "materials/devices/TubeDead");
    EXPECT_EQ(Find<Renderer>("Gate/Rig/Post/Wire")->GetMaterial()->Id(), "materials/devices/WireDead");

    // A jammer that comes and goes gives the power back to nothing.
    for (IJammerable* device : std::initializer_list<IJammerable*>{gate.Get(), turret.Get()}) {
        // JamOff stops a device and JamOn lets it run again, so the pair plays one visit of a
        // jammer.
        device->JamOff();
        device->JamOn();
    }
    EXPECT_FALSE(gate->IsLive());
    EXPECT_FALSE(turret->IsTurrelWork());
}

TEST_F(PoweredDevicesTest, AJammerFindsEveryDeviceAndStopsOnlyTheKindsItIsFor)
{
    const Ref<AlertCamera> camera = Spawn<AlertCamera>("devices/camera", {8, 0, -3});
    RunFrames();
    const List<Ref<IJammerable>> devices = Scenes::FindAll<IJammerable>();
    std::map<JammerableType, int> kinds;
    for (const Ref<IJammerable>& device : devices) {
        ASSERT_TRUE(device.As<Component>()) << "a jammer measures its way to each";
        ++kinds[device->GetJammerableType()];
    }
    // Whole maps are compared, so an extra device fails here as surely as a missing one.
    EXPECT_EQ(kinds, (std::map<JammerableType, int>{
                         {JammerableType::Turret, 1}, {JammerableType::Camera, 1}, {JammerableType::Laser, 1}}));

    const JammerableType mask = JammerableType::Turret | JammerableType::Laser;
    for (const Ref<IJammerable>& device : devices) {
        // Kinds combine as bits. A turret or a laser shares a bit with the mask, while for the
        // camera the result is None and it is left running.
        if ((device->GetJammerableType() & mask) != JammerableType::None) {
            device->JamOff();
        }
    }
    EXPECT_FALSE(turret->IsTurrelWork());
    EXPECT_FALSE(gate->IsLive());
    EXPECT_TRUE(camera->Active());
    for (const Ref<IJammerable>& device : devices) {
        device->JamOn();
    }
    EXPECT_TRUE(turret->IsTurrelWork());
    EXPECT_TRUE(gate->IsLive());
}

class MoverTest : public DeviceTest {
protected:
    MoverTest() { Play("levels/power_cut"); }
};

TEST_F(MoverTest, AWaveSwingsHalfItsAmplitudeEitherSideInAmplitudeOverSpeedSeconds)
{
    AddFile("swinger", "{extends: devices/laser_swinger, components: {PatrolLogic: {amplitude: 4, speed: 2}}}");
    const Ref<PatrolLogic> mover = Spawn<PatrolLogic>("swinger", {5, 0, -8});
    const Vec3 start = PositionOf(mover);
    float farthest = 0;
    RunFor(0.3f);  // it speeds up from rest
    // Taken in mid-swing. The period is 4 / 2 = 2 s, and the last check needs the 200 frames to
    // cover whole periods, or the mover would not be back here.
    const Vec3 from = PositionOf(mover);
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        farthest = std::max(farthest, Distance(PositionOf(mover), start));
    }
    EXPECT_NEAR(farthest, 2, 0.02f);
    EXPECT_NEAR(Distance(PositionOf(mover), from), 0, 0.05f) << "one period is 2 s";
}

TEST_F(MoverTest, PoweredOffInItsPauseItSlowsItsClockAndFreezes)
{
    AddFile("mover",
            "{extends: devices/laser_mover, children: {Carriage: {components: {PatrolLogic: {pauseTime: 1}}}}}");
    // The PatrolLogic sits on the Carriage child and not on the spawned root, hence the search
    // through the children.
    const Ref<PatrolLogic> mover = Spawn<Transform>("mover", {3, 0, -8})->GetInChildren<PatrolLogic>();
    const Vec3 start = PositionOf(mover);
    RunFor(0.5f);  // within its first pause
    mover->PowerOff();
    // Half a second of the pause is left at power off. A clock that ran on at full speed would
    // have the mover under way well before these 3 s are over.
    RunFor(3);
    EXPECT_EQ(PositionOf(mover), start);
    mover->PowerOn();
    RunFor(1.5f);
    EXPECT_GT(Distance(PositionOf(mover), start), 0.5f);
}

}  // namespace
}  // namespace nightjar
