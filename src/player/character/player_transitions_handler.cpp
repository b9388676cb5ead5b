/*
 * Hands the hero over to whatever carries him at the two ends of a level. At the start he is
 * placed at the elevator, which raises him; at the end the exit node takes him to his place. His
 * loose bones are made kinematic for both, and the elevator's arrival frees them again, while
 * nothing here does so after the exit. A level may lack the elevator or the exit, and that half is
 * then skipped.
 */
#include "player/character/player_transitions_handler.h"

#include "engine/physics/rigid_body.h"
#include "levels/set_pieces/elevator_start.h"
#include "levels/set_pieces/helicopter_resque.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/visuals/character_visual_disabler.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

namespace {

constexpr float kFacingTheCamera = 180;

}  // namespace

NIGHTJAR_CLASS(PlayerTransitionsHandler);

void PlayerTransitionsHandler::Describe(Type<PlayerTransitionsHandler>& type)
{
    type.Field("character", &PlayerTransitionsHandler::character).Required();
    type.Field("skinHost", &PlayerTransitionsHandler::skinHost).Required();
}

void PlayerTransitionsHandler::SetAnimationRunSpeed(float speed)
{
    character->SetAnimationRunSpeed(speed);
}

void PlayerTransitionsHandler::OnStart()
{
    if (const Ref<ElevatorStart> elevator = ElevatorStart::Instance()) {
        // Only x and z come from the elevator: one at (4, -3, 10) and a hero at height 0 give (4,
        // 0, 10).
        GetTransform().SetPosition(WithY(elevator->GetTransform().Position(), GetTransform().Position().y));
        elevator->RaiseTransform(GetTransform());
        SetLooseBonesFrozen(true);
        elevator->EventArrived.Add(this, [this] { SetLooseBonesFrozen(false); });
    }
    if (const Ref<LevelEndNode> exit = LevelEndNode::Instance()) {
        exit->eventEnter.Add(this, &PlayerTransitionsHandler::EnterExit);
        exit->eventRise.Add(this, [] { GameConnector::PlayerVisualDisabler()->DisableShadows(); });
    }
}

void PlayerTransitionsHandler::EnterExit()
{
    SetLooseBonesFrozen(true);
    character->SetAnimRun();
    SetEnabled(false);

    const Ref<LevelEndNode> exit = LevelEndNode::Instance();
    // The cast gives none for any other kind of exit, which then gets the zero vector and a fixed
    // yaw.
    const Ref<HelicopterResque> helicopter = exit.As<HelicopterResque>();
    const Vec3 place = helicopter ? helicopter->PlayerPos() : Vec3();
    const float yaw = helicopter ? helicopter->PlayerAng() : kFacingTheCamera;
    exit->TakeUnitInside(this, place, yaw, /*additionalPoint=*/false, /*speedUp=*/1, /*delay=*/0);
}

void PlayerTransitionsHandler::SetLooseBonesFrozen(bool frozen) const
{
    for (const Ref<RigidBody>& bone : skinHost->AdditionalBones()) {
        // Forces do not move a kinematic body, so the bones do not swing about while he is
        // carried.
        bone->SetKinematic(frozen);
    }
}

}  // namespace nightjar
