/*
 * Runs a list of states each frame while play is on and both activation bits are set, then
 * compares whether targeting has a target with the answer kept in `playerInsidePrev`. A change of
 * that answer swaps the states: sweep gives way to aim, and the gun joins after a delay; on loss
 * both go and a routine turns the head back. Patrol, aim and that routine all write the rotation
 * of `turrelObject`, so they have to take turns. Jamming and power each own one bit, and the
 * turret shuts down or starts up through `SwitchOff` and `ActivateIfNeeded`.
 */
#include "units/devices/turrel_fsm.h"

#include "engine/content/content.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "foundation/text/string_ext.h"
#include "levels/flow/level_start_functions.h"
#include "units/devices/turrel_aim_target_fsm.h"
#include "units/devices/turrel_patrol_fsm.h"
#include "units/devices/turrel_shooting_module_fsm.h"
#include "units/targeting/projector_targeting_fsm.h"
#include "units/tuning/data_manager.h"
#include "units/tuning/google_doc_parser.h"
#include "units/tuning/tuning_sheet.h"

namespace nightjar {
namespace {

constexpr int kActive = static_cast<int>(TurrelFSM::EActivationState::State_TurrelActive);
constexpr int kHasPower = static_cast<int>(TurrelFSM::EActivationState::State_TurrelHasPower);

constexpr float kHostageDelayFactor = 5;  // a hostage gets time to be freed
constexpr float kCircleRayLength = 15;    // metres
constexpr float kCircleLift = 0.1f;       // metres over the floor
constexpr float kRestoredHold = 0.4f;     // seconds
constexpr std::string_view kGlowColor = "_TintColor";
constexpr std::string_view kManagerTemplate = "tuning/manager";
constexpr int kDifficulties = 12;

/// The circle's radius in the projector's table, at any difficulty and in any variant of the sheet, where it is not
/// `drawn`.
std::optional<std::string> OtherRadius(std::string_view table, float drawn)
{
    // The variants are numbered from 0, and the first number that yields no text ends the search.
    for (int mode = 0; const std::optional<std::string> text = TuningSheet::Read(mode); ++mode) {
        GoogleDocParser parser;
        parser.ParseData(*text, {std::string(table)});
        for (int row = 0; row < kDifficulties; ++row) {
            const std::string_view cell = parser.GetValue(table, "CircleRadius", row);
            const std::optional<float> radius = StringExt::Parse<float>(cell);
            // A cell that does not parse as a number is passed over. With 2.5 drawn, a cell of
            // 2.50004 counts as equal and 2.6 is reported; the first mismatch ends the whole
            // search.
            if (radius && std::abs(*radius - drawn) > 1e-4f) {
                return fmt::format("{} in row {} of {}", cell, row, TuningSheet::NameOf(mode));
            }
        }
    }
    return std::nullopt;
}

}  // namespace

NIGHTJAR_CLASS(TurrelFSM);

void TurrelFSM::Describe(Type<TurrelFSM>& type)
{
    type.Extends<DataAggregator>();
    type.Field("delayBeforeShoot", &TurrelFSM::delayBeforeShoot);
    type.Field("turrelObject", &TurrelFSM::turrelObject).Required();
    type.Field("glowFadeOutDuration", &TurrelFSM::glowFadeOutDuration);
    type.Field("visionCircleRadius", &TurrelFSM::visionCircleRadius);
    type.Field("restoreTurrelRotationDelay", &TurrelFSM::restoreTurrelRotationDelay);
    type.Field("turrelRenderersWithoutGlow", &TurrelFSM::turrelRenderersWithoutGlow);
    type.Field("visionCircle", &TurrelFSM::visionCircle).Required();
    type.Field("visionCircleDirector", &TurrelFSM::visionCircleDirector).Required();
    type.Field("glow", &TurrelFSM::glow).Required();
    type.Field("powerOnMaterial", &TurrelFSM::powerOnMaterial).Required();
    type.Field("powerOffMaterial", &TurrelFSM::powerOffMaterial).Required();
    type.Field("agroColor", &TurrelFSM::agroColor);
    type.Field("calmColor", &TurrelFSM::calmColor);
    type.Field("playerInsideDetector", &TurrelFSM::playerInsideDetector);
    type.Field("playerInsidePrev", &TurrelFSM::playerInsidePrev);
    type.Field("activationState", &TurrelFSM::activationState);
    type.Rule(&TurrelFSM::CheckAuthoring);
}

void TurrelFSM::OnWake()
{
    targeting = Get<TargetingModFSM>();
}

void TurrelFSM::OnStart()
{
    DataAggregator::OnStart();
    patrol = Get<TurrelPatrolFSM>();
    aim = Get<TurrelAimTargetFSM>();
    gun = Get<TurrelShootingModuleFSM>();
    // Both states use the head in their updates without checking it, so they must be given it
    // before the first frame that runs them. The patrol also takes the head's yaw at this moment
    // as the middle of its swing.
    patrol->Setup(turrelObject);
    aim->Setup(turrelObject);
    currentActiveFSMs = {patrol};
    // Plain assignment: the turret starts with both bits set, whatever value the described field
    // held.
    activationState = kActive | kHasPower;
    startRotation = turrelObject->Rotation();
    ScaleVisionCircle();
}

void TurrelFSM::ScaleVisionCircle()
{
    // The sprite is scaled so that its drawn edge matches the radius in metres: the default radius
    // of 1 gives a scale of about 0.434.
    visionCircle->GetTransform().SetLocalScale(visionCircleRadius / visionCircleRadiusCoeff);
}

bool TurrelFSM::IsTurrelWork() const
{
    // Both bits are needed, unlike `IsStateActive`, which is content with one: 3 works, while 1
    // (no power) and 2 (jammed) do not.
    return (activationState & (kActive | kHasPower)) == (kActive | kHasPower);
}

void TurrelFSM::OnFrame()
{
    if (!LevelStartFunctions::Instance()->GameplayStarted() || !IsTurrelWork()) {
        return;
    }
    // The loop walks a copy, so that a state added or removed during an update cannot upset the
    // iteration.
    for (const Ref<IFSMState>& state : List<Ref<IFSMState>>(currentActiveFSMs)) {
        state->UpdateState();
    }
    const bool hasTarget = targeting->HasTarget();
    // The list is changed only after the loop above, so a state added here gets its first update
    // on the next frame.
    if (hasTarget && !playerInsidePrev) {
        OnTargetFound();
    } else if (!hasTarget && playerInsidePrev) {
        OnTargetLost();
    } else if (!hasTarget && !restoreRotationRoutine.IsRunning()) {
        // While the head is still turning back, neither the circle nor the sweep is touched, or
        // patrol and routine would both write the rotation. `AddState` ignores a state already
        // listed, so calling it on every calm frame adds nothing.
        PlaceVisionCircle();
        AddState(patrol);
    }
}

void TurrelFSM::OnTargetFound()
{
    // Remembers where the sweep was broken off, before aiming moves the head;
    // `RestoreTurrelRotation` turns back to this.
    startRotation = turrelObject->Rotation();
    const bool isHostage = targeting->GetTarget()->Role() == UnitRole::Hostage;
    // With the default delay of 0.5 seconds a hostage gets 2.5. The handle is kept so that losing
    // the target can cancel the wait.
    waitForShootDelayRoutine =
        StartRoutine(GoToShootStateDelay(isHostage ? delayBeforeShoot * kHostageDelayFactor : delayBeforeShoot));
    AddState(aim);
    RemoveState(patrol);
    playerInsidePrev = true;
    visionCircle->SetColor(agroColor);
}

void TurrelFSM::OnTargetLost()
{
    visionCircle->SetColor(calmColor);
    RemoveState(gun);
    // Aim has to leave the list before the return begins, or it could turn the head against the
    // routine.
    RemoveState(aim);
    // A target lost 0.2 seconds into a delay of 0.5 must not bring the gun in 0.3 seconds later.
    waitForShootDelayRoutine.Stop();
    if (!restoreRotationRoutine.IsRunning()) {
        restoreRotationRoutine = StartRoutine(RestoreTurrelRotation(restoreTurrelRotationDelay));
    }
    playerInsidePrev = false;
}

void TurrelFSM::AddState(Ref<IFSMState> state)
{
    if (!currentActiveFSMs.Contains(state)) {
        currentActiveFSMs.push_back(state);
    }
}

void TurrelFSM::RemoveState(Ref<IFSMState> state)
{
    currentActiveFSMs.Remove(state);
}

void TurrelFSM::PlaceVisionCircle()
{
    const Ray ray(visionCircleDirector->Position(), visionCircleDirector->Forward());
    // When the ray meets no ground within its length, the circle stays where it last was.
    if (const auto hit = Physics::CastRay(ray, kCircleRayLength, LayerMask::Named("Ground"))) {
        visionCircle->GetTransform().SetPosition(hit->point + kUp * kCircleLift);
    }
}

void TurrelFSM::OnAfterFrame()
{
    // For whoever lays out the level: where the head throws its circle.
    if (!DebugLines::AreShown()) {
        return;
    }
    const Ray ray(visionCircleDirector->Position(), visionCircleDirector->Forward());
    const auto hit = Physics::CastRay(ray, kCircleRayLength, LayerMask::Named("Ground"));
    // A miss is drawn at full length, so a head that throws its circle past the floor can be seen
    // as well.
    DebugLines::Add(ray.origin, hit ? hit->point : ray.PointAt(kCircleRayLength), Color::Yellow);
}

Routine TurrelFSM::GoToShootStateDelay(float delay)
{
    co_await Seconds(delay);
    // The gun is appended behind aim, so in each frame the head is turned first and the shot comes
    // after.
    AddState(gun);
}

Routine TurrelFSM::RestoreTurrelRotation(float duration)
{
    // Both ends are read once, so the turn runs between fixed headings even if `startRotation`
    // changes meanwhile.
    const Quat from = turrelObject->Rotation();
    const Quat to = startRotation;
    for (float timer = 0; timer < duration; co_await NextFrame()) {
        // The clock advances before the turn, so the last step can reach past the end: with a
        // duration of 0.6 and frames of 0.25 the shares are about 0.42, 0.83 and 1.25. The closing
        // `SetRotation` puts the head exactly on its heading. A duration of 0 skips the loop and
        // its division.
        timer += Time::Delta();
        turrelObject->SetRotation(Slerp(from, to, timer / duration));
    }
    // The routine still counts as running during this hold, which keeps the sweep waiting: by
    // default 0.6 + 0.4, about a second in all.
    co_await Seconds(kRestoredHold);
    turrelObject->SetRotation(to);
}

void TurrelFSM::JamOff()
{
    // Off and On speak of the turret, not of the jammer: this call stops it, and `JamOn` lets it
    // work again.
    SwitchOff(kActive);
}

void TurrelFSM::JamOn()
{
    TurnStateOn(kActive);
    ActivateIfNeeded();
}

void TurrelFSM::PowerOff()
{
    SwitchOff(kHasPower);
}

void TurrelFSM::PowerOn()
{
    TurnStateOn(kHasPower);
    ActivateIfNeeded();
}

void TurrelFSM::SwitchOff(int flags)
{
    // Tested before the bit is cleared, so the shutdown plays once, on leaving the working state.
    // From 3, `JamOff` shuts down and leaves 2; `PowerOff` then only clears its bit, leaving 0.
    // `PowerOn` gives 2, still not working, and `JamOn` gives 3, which starts the turret again.
    if (IsTurrelWork()) {
        currentActiveFSMs.clear();
        AnimateTurnOff();
        targeting->SetEnabled(false);
    }
    TurnStateOff(flags);
}

void TurrelFSM::ActivateIfNeeded()
{
    if (!IsTurrelWork()) {
        return;
    }
    // `SwitchOff` emptied the list, so the sweep has to be put back here.
    currentActiveFSMs = {patrol};
    targeting->SetEnabled(true);
    AnimateTurnOn();
}

void TurrelFSM::AnimateTurnOff()
{
    visionCircle->SetEnabled(false);
    for (const Ref<Renderer>& part : turrelRenderersWithoutGlow) {
        part->SetMaterial(powerOffMaterial);
    }
    // An earlier fade may still be running, and two of them would write the same colour in turn.
    glowRoutine.Stop();
    glowRoutine = StartRoutine(AnimateGlow(glowFadeOutDuration, true));
}

void TurrelFSM::AnimateTurnOn()
{
    visionCircle->SetEnabled(true);
    for (const Ref<Renderer>& part : turrelRenderersWithoutGlow) {
        part->SetMaterial(powerOnMaterial);
    }
    glowRoutine.Stop();
    glowRoutine = StartRoutine(AnimateGlow(glowFadeOutDuration, false));
}

Routine TurrelFSM::AnimateGlow(float duration, bool glowOff)
{
    // The renderer's own copy, so that other turrets keep their glow.
    const Ref<Material> material = glow->OwnMaterial();
    // Starts from the colour as it is now, so a fade that cuts another short goes on from there
    // without a jump. Only the alpha is given a new goal.
    const Color from = material->GetColor(kGlowColor);
    const Color to = from.WithAlpha(glowOff ? 0 : 1);
    for (float timer = 0; timer < duration; co_await NextFrame()) {
        material->SetColor(kGlowColor, Lerp(from, to, timer / duration));
        timer += Time::Delta();
    }
    // The loop stops before its share reaches 1, so the final colour is set here. This also covers
    // a duration of 0, when the loop never runs.
    material->SetColor(kGlowColor, to);
}

void TurrelFSM::CheckAuthoring(Complaints& complaints) const
{
    if (!Get<TargetingModFSM>() || !Get<TurrelPatrolFSM>() || !Get<TurrelAimTargetFSM>() ||
        !Get<TurrelShootingModuleFSM>()) {
        complaints.push_back(
            "a turret needs targeting, TurrelPatrolFSM, TurrelAimTargetFSM and TurrelShootingModuleFSM");
    }
    // The checks on references skip any that are empty, so a half-filled turret can still be
    // examined.
    if (visionCircleDirector && turrelObject && !visionCircleDirector->IsUnder(*turrelObject)) {
        complaints.push_back("visionCircleDirector must be a child of turrelObject, so that the circle sweeps with it");
    }
    if (visionCircle && turrelObject && visionCircle->GetTransform().IsUnder(*turrelObject)) {
        complaints.push_back("visionCircle must not turn with turrelObject: it is placed on the floor");
    }
    const Ref<ProjectorTargetingFSM> projector = Get<ProjectorTargetingFSM>();
    if (projector && visionCircle && projector->CircleTransform() != &visionCircle->GetTransform()) {
        complaints.push_back(
            "the projector's circleTransform must be the visionCircle, or the light and the sight part");
    }
    // The sheet is consulted only for a turret with a projector; without one, or without a row for
    // it, the radius is not compared.
    const Ref<DataProvider> row =
        projector ? Content::Load<DataManager>(kManagerTemplate)->FindRow(*projector, ID()) : nullptr;
    if (const std::optional<std::string> other = row ? OtherRadius(row->ID(), visionCircleRadius) : std::nullopt) {
        complaints.push_back(fmt::format("visionCircleRadius {} must be the sheet's CircleRadius, which is {}",
                                         visionCircleRadius, *other));
    }
}

}  // namespace nightjar
