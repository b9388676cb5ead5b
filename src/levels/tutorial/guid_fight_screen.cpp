/*
 * Plays a lesson in three stages that OnFrame steps through. PlayGuid starts a countdown in game
 * time; at its end Freeze stops the game clock and opens the spotlight. From then on real time is
 * what counts, and once the reveal is over a tap on the mask reaches StopGuid, which starts the
 * clock again.
 */
#include "levels/tutorial/guid_fight_screen.h"

#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "levels/tutorial/circle_guidance.h"

namespace nightjar {

namespace {

constexpr std::string_view kGuardName = "Enemy (6)";
constexpr float kRevealTime = 1;  // real seconds, after which a tap counts

}  // namespace

NIGHTJAR_CLASS(GuidFightScreen);

void GuidFightScreen::Describe(Type<GuidFightScreen>& type)
{
    type.Field("tips", &GuidFightScreen::tips).Required();
    type.Field("maskTemplates", &GuidFightScreen::maskTemplates).Required();
    type.Field("target", &GuidFightScreen::target).Required();
    type.Field("offsetPos", &GuidFightScreen::offsetPos);
    type.Field("playTimeCount", &GuidFightScreen::playTimeCount);
    type.Rule(&GuidFightScreen::Check);
}

void GuidFightScreen::Check(Complaints& complaints) const
{
    // OnWake uses the button without a check, so content has to supply it.
    if (maskTemplates && !maskTemplates->Get<Button>()) {
        complaints.emplace_back("maskTemplates needs a button on its object");
    }
}

void GuidFightScreen::OnWake()
{
    isCanClick = false;
    Event<>& tap = maskTemplates->Get<Button>()->EventClick;
    // Drops whatever else listened, so a tap does nothing but dismiss the lesson.
    tap.Clear();
    tap.Add(this, [this] {
        if (isCanClick) {
            StopGuid();
        }
    });
}

void GuidFightScreen::PlayGuid()
{
    GetObject().SetActive(true);
    isPlay = true;
}

void GuidFightScreen::OnFrame()
{
    if (isPlay) {
        timerCount += Time::Delta();
        if (timerCount >= playTimeCount) {
            // Cleared so that Freeze runs once for each PlayGuid.
            isPlay = false;
            Freeze();
        }
    }
    // Measured in real time, as game time stands still after Freeze.
    if (isClickTimeStart && Time::RealNow() - timeClick >= kRevealTime) {
        isCanClick = true;
        isClickTimeStart = false;
    }
}

void GuidFightScreen::Freeze()
{
    timeClick = Time::RealNow();
    isClickTimeStart = true;
    // Unscaled, or the tween would hang at a time scale of 0.
    tips->TweenScale(1, kRevealTime).SetUnscaled();
    // Must come before SetTarget, which measures the target's corners once and does not follow it
    // afterwards.
    PlaceTarget();
    Time::SetScale(0);
    target->Parent()->GetObject().SetActive(true);
    maskTemplates->SetTarget(target, /*pauseGame=*/true, kRevealTime);
    // Recorded at the freeze, not at the dismissal, so a lesson that is broken off still counts as
    // given.
    Preferences::SetInt(kShownKey, 1);
}

void GuidFightScreen::PlaceTarget()
{
    // Without the guard the spotlight stays where it was authored, and the lesson can still be read and dismissed.
    if (const Ref<Object> guard = Scenes::FindObject(kGuardName)) {
        const Vec2 onScreen(Camera::Main()->WorldToScreen(guard->GetTransform().Position()));
        target->SetPosition(Vec3(onScreen + offsetPos, 0));
    }
}

void GuidFightScreen::StopGuid()
{
    // The scale becomes 1 whatever it was before the freeze.
    Time::SetScale(1);
    GetObject().SetActive(false);
}

}  // namespace nightjar
