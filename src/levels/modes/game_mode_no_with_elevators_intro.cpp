/*
 * Ties a level's optional elevators to the flow of play. Init looks up the camera and both
 * elevators and subscribes to the exit's events. StartIntro relies on what Init found, and the
 * intro ends on the start elevator's arrival.
 */
#include "levels/modes/game_mode_no_with_elevators_intro.h"

#include "engine/content/type.h"
#include "levels/camera/camera_controller2.h"
#include "levels/progression/level_manager.h"
#include "levels/set_pieces/elevator_start.h"
#include "levels/set_pieces/level_end_node.h"

namespace nightjar {

void GameModeNoWithElevatorsIntro::Describe(Type<GameModeNoWithElevatorsIntro>& type)
{
    type.Extends<GameMode>();
    type.Field("levelManager", &GameModeNoWithElevatorsIntro::levelManager).Required();
}

void GameModeNoWithElevatorsIntro::Init()
{
    cameraController = CameraController2::Instance();
    startNode = ElevatorStart::Instance();
    endNode = LevelEndNode::Instance();
    if (endNode) {
        endNode->eventEnter.Add(this, &GameModeNoWithElevatorsIntro::OnElevatorEnter);
        endNode->eventRise.Add(this, &GameModeNoWithElevatorsIntro::OnElevatorRise);
    }
}

void GameModeNoWithElevatorsIntro::StartIntro()
{
    cameraController->InitialZoomOut(!startNode);
    if (startNode) {
        startNode->EventArrived.Add(this, &GameMode::RaiseIntroEnded);
    } else {
        // Without a start elevator there is no arrival to wait for, so the intro has to be ended
        // here.
        RaiseIntroEnded();
    }
}

}  // namespace nightjar
