/*
 * Shows, swaps and hides the mark over a guard's head, and measures walking distances for the
 * modules built on it. `OnStart` records the mark's authored scale, which a showing grows back to.
 * Showing and hiding tween the scale of the same transform, so each first completes a tween that
 * is still running; `Interrupt` and `Disable` switch the mark off without one.
 */
#include "units/perception/hear_alert_marker_mod_fsm.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace nightjar {

namespace {

constexpr float kAppearScale = 0.4f;
constexpr float kAppearTime = 0.8f;
constexpr float kVanishScale = 0.3f;
constexpr float kVanishTime = 0.4f;

}  // namespace

NIGHTJAR_CLASS(HearAlertMarkerModData);

void HearAlertMarkerModFSM::Describe(Type<HearAlertMarkerModFSM>& type)
{
    type.Extends<HearAlertModFSM>();
    type.Field("questionMark", &HearAlertMarkerModFSM::questionMark).Required();
    type.Field("exclamationSprite", &HearAlertMarkerModFSM::exclamationSprite).Required();
    type.Field("questionSprite", &HearAlertMarkerModFSM::questionSprite).Required();
    type.Field("agent", &HearAlertMarkerModFSM::agent).Required();
    type.Field("noReappearing", &HearAlertMarkerModFSM::noReappearing);
}

void HearAlertMarkerModFSM::OnStart()
{
    questionMarkSc0 = questionMark->GetTransform().LocalScale();
}

void HearAlertMarkerModFSM::Interrupt()
{
    questionMark->GetObject().SetActive(false);
}

void HearAlertMarkerModFSM::Disable()
{
    questionMark->GetObject().SetActive(false);
}

void HearAlertMarkerModFSM::ShowQuestionMark(bool exclMark)
{
    Object& marker = questionMark->GetObject();
    // The sprite is left alone too: a question mark that is up does not turn into an exclamation
    // mark.
    if (noReappearing && marker.IsActiveSelf()) {
        return;
    }
    Transform& place = marker.GetTransform();
    Tweens::Complete(&place);
    // Comes after `Complete`, because the end of a vanish switches the mark off.
    marker.SetActive(true);
    questionMark->SetSprite(exclMark ? exclamationSprite : questionSprite);
    place.SetLocalScale(questionMarkSc0 * kAppearScale);
    place.TweenScale(questionMarkSc0, kAppearTime).SetEase(Ease::OutBounce);
}

void HearAlertMarkerModFSM::HideQuestionMark()
{
    Transform& place = questionMark->GetTransform();
    Tweens::Complete(&place);
    // Read once no tween is running, so it is the resting size. From 1 the mark shrinks to 0.3,
    // then gets its 1 back as it is switched off.
    const Vec3 scale = place.LocalScale();
    place.TweenScale(scale * kVanishScale, kVanishTime).SetEase(Ease::OutCirc).OnComplete([&place, scale] {
        place.SetLocalScale(scale);
        place.GetObject().SetActive(false);
    });
}

float HearAlertMarkerModFSM::GetDistance(Vec3 destination) const
{
    return Navigation::FindPath(GetTransform().Position(), destination).Length();
}

}  // namespace nightjar
