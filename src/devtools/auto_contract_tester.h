#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace nightjar {

/// Walks the game unattended, fast: a test step on every level that its mode picks, and a jump to the next one, until
/// the run's jumps are spent. A run begins with Shift+J. Every level scene carries a tester, and since the run's count
/// belongs to the type, each new level's tester carries the run on.
class AutoContractTester : public Component {
public:
    enum class MovementMode { EachLevel, OnlyFirstFloors, OnlyBosses };

    static constexpr float kTimeScale = 10;

    static bool IsTesting() { return isTesting; }
    static int StepsCounter() { return _stepsCounter; }

    void StartTest();
    void StepForwardTest();
    /// Counts the jump, and stops the run once it has made its share.
    void MoveToNextScene();
    /// Reloads the level where the run stopped. The speed stays up until the level sets its own.
    void StopTest();
    bool IsCurrentLevelValid() const;

    static void Describe(Type<AutoContractTester>& type);

protected:
    /// This level's test; it ends with `MoveToNextScene`.
    virtual void CycleTestFunction() = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    static inline std::int32_t _stepsCounter = 0;
    static inline bool isTesting = false;

    std::int32_t _stepsAmount = 0;
    MovementMode _movementMode = MovementMode::EachLevel;
};

}  // namespace nightjar
