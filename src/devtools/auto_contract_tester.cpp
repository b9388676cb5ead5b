/*
 * Steps through levels unattended once J is pressed with the left shift held. Each step either
 * hands the current level to CycleTestFunction, if the mode wants it, or moves on to another. A
 * tester that starts with isTesting already set schedules the next step itself, which carries a
 * run across level changes.
 */
#include "devtools/auto_contract_tester.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/progression/level_manager.h"

#include <stdexcept>

namespace nightjar {
namespace {

// The new level's own start has run by then.
constexpr float kStepDelay = 0.5f;

// Being [[noreturn]], it can end IsCurrentLevelValid without a value to return.
[[noreturn]] void UnknownMode()
{
    throw std::out_of_range("the tester's movement mode is none of the three");
}

}  // namespace

void AutoContractTester::Describe(Type<AutoContractTester>& type)
{
    type.Field("_stepsAmount", &AutoContractTester::_stepsAmount);
    type.Field("_movementMode", &AutoContractTester::_movementMode);
}

void AutoContractTester::OnStart()
{
    if (isTesting) {
        SingletonTimer::AddTimer(kStepDelay, [this] { StepForwardTest(); });
    }
}

void AutoContractTester::OnFrame()
{
    // A second press during a run is ignored, as it would set the step counter back to 0.
    if (!isTesting && Input::KeyPressed(Key::J) && Input::KeyHeld(Key::LeftShift)) {
        StartTest();
    }
}

void AutoContractTester::StartTest()
{
    isTesting = true;
    _stepsCounter = 0;
    StepForwardTest();
}

void AutoContractTester::StepForwardTest()
{
    Time::SetScale(kTimeScale);
    if (IsCurrentLevelValid()) {
        CycleTestFunction();
    } else {
        MoveToNextScene();
    }
}

bool AutoContractTester::IsCurrentLevelValid() const
{
    LevelManager& levels = *LevelManager::Instance();
    switch (_movementMode) {
    case MovementMode::EachLevel:
        return true;
    case MovementMode::OnlyFirstFloors:
        return levels.currentLevelNumber == 0;
    case MovementMode::OnlyBosses:
        return levels.IsLastLevel();
    }
    UnknownMode();
}

void AutoContractTester::MoveToNextScene()
{
    ++_stepsCounter;
    // Counted before the comparison, so an amount of 3 allows three moves and the fourth call
    // stops the run. Levels that the mode skips over count as well.
    if (_stepsCounter > _stepsAmount) {
        StopTest();
        return;
    }
    LevelManager& levels = *LevelManager::Instance();
    switch (_movementMode) {
    case MovementMode::EachLevel:
        levels.DebugNextLevel();
        return;
    case MovementMode::OnlyFirstFloors:
        levels.DebugNextContract();
        return;
    case MovementMode::OnlyBosses:
        levels.DebugNextLastLevel();
        return;
    }
    UnknownMode();
}

void AutoContractTester::StopTest()
{
    // Cleared before the load, so that a tester started by it does not find a run to continue.
    isTesting = false;
    LevelManager::Instance()->LoadLevel();
}

}  // namespace nightjar
