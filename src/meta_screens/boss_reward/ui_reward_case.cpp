/*
 * Drives a chest by its animator and reports back through two events. OpenCase only pulls the
 * trigger; EventCaseOpened comes later, when the animation calls AnimationCaseOpened by its
 * registered name. HideCase ends in EventCaseClosed, which owners should wait for, as the routine
 * itself finishes when the zoom starts.
 */
#include "meta_screens/boss_reward/ui_reward_case.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layers.h"
#include "engine/tween/tweens.h"
#include "foundation/scene/hierarchy.h"

namespace nightjar {

NIGHTJAR_CLASS(UIRewardCase);

namespace {

constexpr std::string_view kOpenTrigger = "Open";
constexpr float kBeforeZoom = 0.1f;
constexpr float kZoomScale = 200;
constexpr float kZoomSeconds = 0.3f;

}  // namespace

void UIRewardCase::Describe(Type<UIRewardCase>& type)
{
    type.Field("animator", &UIRewardCase::animator).Required();
    type.Field("particles", &UIRewardCase::particles);
    type.Method("AnimationCaseOpened", &UIRewardCase::AnimationCaseOpened);
    type.Rule(&UIRewardCase::Check);
}

void UIRewardCase::Check(Complaints& complaints) const
{
    // It zooms away towards this scale; from anything near it, it would not seem to.
    if (GetTransform().LocalScale().x >= kZoomScale / 2) {
        complaints.emplace_back("a reward case must rest well below the scale it zooms away to");
    }
    // SetVisibility(true) puts the chest on this layer whatever it had before, so it has to start
    // there.
    if (GetObject().Layer() != Layers::Named("UI")) {
        complaints.emplace_back("a reward case must stand on the interface's layer");
    }
}

bool UIRewardCase::Active() const
{
    return GetObject().IsActiveSelf();
}

void UIRewardCase::SetActive(bool active) const
{
    GetObject().SetActive(active);
}

void UIRewardCase::OpenCase()
{
    animator->SetTrigger(kOpenTrigger);
}

void UIRewardCase::AnimationCaseOpened()
{
    EventCaseOpened.Raise();
    if (particles) {
        particles->Play();
    }
}

Routine UIRewardCase::HideCase()
{
    // The animator is switched off first, so that no clip plays on while the tween drives the
    // scale.
    animator->SetEnabled(false);
    co_await Seconds(kBeforeZoom);
    GetTransform().TweenScale(kZoomScale, kZoomSeconds).SetEase(Ease::InBack).OnComplete([this] {
        // Listeners run while the chest is still active; it is switched off after them.
        EventCaseClosed.Raise();
        GetObject().SetActive(false);
    });
}

void UIRewardCase::SetVisibility(bool visible)
{
    const int layer = visible ? Layers::Named("UI") : 0;
    GetObject().SetLayer(layer);
    Helper::RunActionToAllChildren(GetTransform(), [layer](Transform& part) { part.GetObject().SetLayer(layer); });
}

}  // namespace nightjar
