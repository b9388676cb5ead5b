/*
 * Leads a fleeing guard's search towards a hatch and ends it with a jump inside. SetNewAlertTarget
 * picks the next leg or, close enough to the hatch, sets near, after which Act counts waitTimer
 * instead of running the base states. When that wait is over, JumpIn sets entered, starts the
 * tweens and leaves the rest to a timer, which calls Disable. So near and entered decide what Act
 * does, and Interrupt clears both.
 */
#include "units/modules/wandering_to_hatch_mod_fsm.h"

#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "foundation/debug_draw/ddraw.h"
#include "foundation/timers/singleton_timer.h"
#include "units/body/disable_silhouette_on_death.h"
#include "units/enemies/enemy_fsm.h"
#include "units/enemies/yaw.h"

namespace nightjar {

NIGHTJAR_CLASS(WanderingToHatchModData);
NIGHTJAR_CLASS(WanderingToHatchModFSM);

void WanderingToHatchModFSM::Describe(Type<WanderingToHatchModFSM>& type)
{
    type.Extends<WanderingModFSM>();
    type.Field("hatch", &WanderingToHatchModFSM::hatch).Required();
    // Hides the base's private constant of the same name: legs here are measured with this field,
    // 5 unless content sets it, not with the base's 10.
    type.Field("walkRadius", &WanderingToHatchModFSM::walkRadius);
    type.Field("enterRad", &WanderingToHatchModFSM::enterRad);
    type.Field("sucktionRad", &WanderingToHatchModFSM::sucktionRad);
    type.Field("waitTime", &WanderingToHatchModFSM::waitTime);
    type.Field("animCurve", &WanderingToHatchModFSM::animCurve);
    type.Field("entered", &WanderingToHatchModFSM::entered);
    type.Field("near", &WanderingToHatchModFSM::near);
    type.Rule(&WanderingToHatchModFSM::CheckAuthoring);
}

void WanderingToHatchModFSM::CheckAuthoring(Complaints& complaints) const
{
    if (!Get<Collider>() || !Get<DisableSilhouetteOnDeath>()) {
        complaints.push_back(
            "one who flees through a hatch needs a Collider and a DisableSilhouetteOnDeath on his object");
    }
}

void WanderingToHatchModFSM::OnStart()
{
    WanderingModFSM::OnStart();
    noReappearing = true;
    collider = Get<Collider>();
    silhouette = Get<DisableSilhouetteOnDeath>();
    renderers = GetAllInChildren<Renderer>(Inactive::Include);
}

void WanderingToHatchModFSM::Setup(Ref<IDataProvider> row)
{
    WanderingModFSM::Setup(row);
    data = DataProvider::GetData<WanderingToHatchModData>(row, *this);
}

// Puts the visit to the hatch back to its beginning: Act returns to the base states, and the next
// arrival counts its full wait.
void WanderingToHatchModFSM::Interrupt()
{
    waitTimer = 0;
    entered = false;
    near = false;
}

bool WanderingToHatchModFSM::CanBeHit(Vec3 /*hitDirection*/) const
{
    return !entered;
}

void WanderingToHatchModFSM::SetNewAlertTarget(Vec3 basis)
{
    const Vec3 toHatch = hatch->Position() - GetTransform().Position();
    const float distance = Length(toHatch);
    // No target is set at the hatch. While near is true Act skips the base, so no change of state
    // sends him off as he turns and waits.
    if (distance < enterRad) {
        waitTimer = 0;
        near = true;
        GetTransform().TweenRotation(Yaw::Rotation(Yaw::Of(toHatch)), faceTime);
        return;
    }

    std::optional<NavPoint> found;
    if (distance < sucktionRad) {
        // Aims beyond the hatch on the line he is already taking. With enterRad 2 and sucktionRad
        // 4, a guard 3 m away asks for the mesh around a point 5 m ahead of him.
        found = Navigation::NearestPoint(hatch->Position() + Normalized(toHatch) * enterRad, walkRadius);
    } else {
        straightToHatchRunning = false;
        if (Random::Value() < straightChance) {
            found = Navigation::NearestPoint(hatch->Position(), walkRadius);
            straightToHatchRunning = true;
            // Act advances this timer whether or not he is on a straight run, so it has to start
            // from zero here.
            straightToHatchRunningTimer = 0;
        } else if (const std::optional<Vec3> wander = WanderTowardsHatch(basis, toHatch)) {
            found = NavPoint{.position = *wander};
        }
    }

    // With no point to go to he stands where he is, and thinks again after his wait.
    const Vec3 point = found ? found->position : GetTransform().Position();
    DDraw::DrawPoint(point, Color::Cyan, debugPointTime);
    DDraw::DrawPoint(point + kUp, Color::Red, debugPointTime);
    TargetTo(point);
}

std::optional<Vec3> WanderingToHatchModFSM::WanderTowardsHatch(Vec3 basis, Vec3 toHatch) const
{
    const Vec3 position = GetTransform().Position();
    std::optional<NavPoint> found;
    for (int i = 1; i <= wanderSamples; ++i) {
        const Vec3 sample = basis + Random::InsideUnitSphere() * walkRadius;
        found = Navigation::NearestPoint(sample, walkRadius);
        // The last try leaves before the tests, so after 30 refusals he takes whatever the 31st
        // gives, even no point at all.
        if (i == wanderSamples) {
            break;
        }
        if (!found || found->distance < nearestShare * walkRadius || found->distance > furthestShare * walkRadius) {
            continue;
        }
        // Heights are flattened, so slopes do not count as a turn. A sample 40 degrees off the
        // hatch's way passes at once, one at 90 degrees about one time in ten.
        const float turn = Angle(WithY(toHatch, 0), WithY(sample - position, 0));
        if (turn > widestTurn && Random::Value() < turnStrictness) {
            continue;
        }
        break;
    }
    return found ? std::optional(found->position) : std::nullopt;
}

void WanderingToHatchModFSM::Act(float delta)
{
    if (entered) {
        return;
    }
    straightToHatchRunningTimer += Time::Delta();
    if (straightToHatchRunningTimer > straightRunTime && straightToHatchRunning) {
        straightToHatchRunning = false;
        TransitWanderingState(WanderingState::Wait);
    }
    if (!near) {
        WanderingModFSM::Act(delta);
        return;
    }
    waitTimer += delta;
    if (waitTimer > waitTime) {
        JumpIn();
    }
}

void WanderingToHatchModFSM::JumpIn()
{
    silhouette->DisableSilhouette();
    // From here Act returns at once, so the jump cannot start a second time while its tweens run.
    entered = true;
    rb->SetKinematic(true);
    collider->SetEnabled(false);

    Transform& transform = GetTransform();
    const Vec3 scale = transform.LocalScale();
    transform.SetLocalScale(WithY(scale, scale.y * squash));
    transform.TweenScale(WithY(scale, scale.y * stretch), jumpSquashTime).SetEase(animCurve);

    const Vec3 from = transform.Position();
    const Vec3 to = hatch->Position();
    transform.TweenPath({from, Lerp(from, to, 0.5f) + kUp * jumpHeight, to - kUp * jumpDepth}, jumpTime)
        .SetEase(Ease::OutQuad);
    agent->SetEnabled(false);

    // The path takes 0.9 s, so he is switched off while still on it. By then the easing has
    // covered about 80 percent of the way.
    SingletonTimer::AddTimer(goneDelay, [this] {
        Disable();
        Get<EnemyFSM>()->SetEnabled(false);
        for (const Ref<Renderer>& renderer : renderers) {
            if (renderer) {
                renderer->SetEnabled(false);
            }
        }
    });
}

void WanderingToHatchModFSM::Disable()
{
    WanderingModFSM::Disable();
    Transform& lid = *hatch;
    // Shrinking and sinking share one delay and duration, so they run together. After a jump the
    // lid is gone 1.8 s from take-off: 0.5 until this call, 0.8 of delay and 0.5 of closing.
    lid.TweenScale(closedScale, closeTime).SetDelay(closeDelay).SetEase(Ease::OutCirc).OnComplete([&lid] {
        lid.GetObject().SetActive(false);
    });
    lid.TweenY(lid.Position().y - closeDrop, closeTime).SetDelay(closeDelay);
}

}  // namespace nightjar
