#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Animator;
class ParticleSystem;

/// A chest on a reward screen. Its opening animation tells it when the lid is up; when its reward is done it zooms
/// away.
class UIRewardCase : public Component {
public:
    Event<> EventCaseOpened;
    Event<> EventCaseClosed;

    virtual void OpenCase();
    /// Called by the opening animation when the lid is up.
    void AnimationCaseOpened();
    virtual Routine HideCase();
    /// Off the interface's layer, the interface camera no longer draws it.
    void SetVisibility(bool visible);

    bool Active() const;
    void SetActive(bool active) const;

    static void Describe(Type<UIRewardCase>& type);

private:
    void Check(Complaints& complaints) const;

    Ref<Animator> animator;
    Ref<ParticleSystem> particles;
};

}  // namespace nightjar
