#pragma once

#include "levels/modes/game_mode.h"

namespace nightjar {

class CameraController2;
class ElevatorStart;
class LevelEndNode;
class LevelManager;

/// A mode that opens with the start elevator's arrival and ends at the exit. A level may lack either.
class GameModeNoWithElevatorsIntro : public GameMode {
public:
    void Init() override;
    void StartIntro() override;

    static void Describe(Type<GameModeNoWithElevatorsIntro>& type);

protected:
    virtual void OnElevatorEnter() { RaiseEndGameplay(); }
    virtual void OnElevatorRise() {}

    Ref<LevelManager> levelManager;
    Ref<CameraController2> cameraController;
    Ref<ElevatorStart> startNode;
    Ref<LevelEndNode> endNode;
};

}  // namespace nightjar
