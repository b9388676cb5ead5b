/*
 * Switches the stick, the steering and the hero together as the level moves on: first input
 * without movement, then movement once the stick appears, and finally neither. The stick's appear
 * listeners carry the change from one stage to the next.
 */
#include "levels/flow/controls_controller.h"

#include "engine/content/type.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/input/floating_joystick.h"
#include "player/input/player_controls2.h"

namespace nightjar {

void ControlsController::Describe(Type<ControlsController>& type)
{
    type.Field("joystick", &ControlsController::joystick).Required();
    type.Field("controls", &ControlsController::controls).Required();
}

void ControlsController::AllowControls()
{
    EnableControls(true);
    joystick->autoAppear = false;
    joystick->AddAppearListener(this, [this] { joystickAppeared = true; });
    // Input is on by now, so the hero himself has to be disabled to stay in place.
    GameConnector::Player()->SetEnabled(false);
}

void ControlsController::AllowMovement()
{
    EnableControls(true);
    joystick->AddAppearListener(this, [] { GameConnector::Player()->SetEnabled(true); });
    // Comes after the listener is added, so that a touch made earlier can still set the hero
    // going.
    joystick->RefreshAppearance();
}

void ControlsController::StopControlsAndMovement()
{
    EnableControls(false);
    joystick->autoAppear = false;
    GameConnector::Player()->SetEnabled(false);
}

void ControlsController::EndControls()
{
    // Being static, this has no fields to use and finds the controls and the stick through their
    // global access points.
    GameConnector::PlayerControls()->SetEnabled(false);
    Joystick::Instance()->Appear(false);
}

void ControlsController::EnableControls(bool enabled)
{
    joystick->SetEnabled(enabled);
    controls->SetEnabled(enabled);
}

}  // namespace nightjar
