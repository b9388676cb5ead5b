#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

class LevelFlowController;
class LevelManager;

/// All that happens as a level begins, and the gate that keeps guards, devices and the hero's weapon still until then.
class LevelStartFunctions : public SingletonMono<LevelStartFunctions> {
public:
    /// Play begins on the first level of a fresh run of a contract.
    Event<> EventContractGameplayStarted;

    bool GameplayStarted() const { return gameplayStarted; }
    bool IsContractStartLevel() const;

    static void Describe(Type<LevelStartFunctions>& type);

private:
    void OnWake() override;
    static void ForfeitAbandonedRun();
    static void OnIntroStarted();
    void OnGameplayStarted();

    Ref<LevelFlowController> flowController;
    Ref<LevelManager> levelManager;
    bool wasProposalUnique = false;
    bool gameplayStarted = false;
};

}  // namespace nightjar
