#pragma once

#include "player/perks/player_perk.h"

namespace nightjar {

class CharacterVisualDisabler;
class ParticleSystem;
class SkinnedRenderer;

/// While the hero stands still nobody can see him, and he does not attack. He shows either as his bare body, without
/// his weapon, or as a prop that pops up where he stands; the moment he moves he is himself again.
///
/// He is `Visible` at the start of every level, turns `Invisible` when the stick comes to rest and `Visible` when it
/// leaves it. From his death until his revive the perk is off and he stays visible.
class StealthPerk : public PlayerPerk {
public:
    enum class VisibilityState { Visible, Invisible };

    bool Detectable() const { return visibilityState == VisibilityState::Visible; }
    /// Whether the hero carries the perk and it hides him now: he neither attacks nor shows on a security device.
    static bool HidesThePlayer();

    /// Puts on another look, in place of the one that he has now.
    void Setup(Ref<ParticleSystem> hideEffect, Ref<Object> stealthModel, bool asCharacter);
    /// Shows the look again, in the state that he is in.
    void Refresh();

    static void Describe(Type<StealthPerk>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnMoveBegin();
    void OnMoveEnd();
    void OnDeath();
    void OnRevive();
    void MakeInvisible(bool silent);
    void MakeVisible();
    void RemoveLook();
    void ShowProp();
    void HideProp();
    void CheckAuthoring(Complaints& complaints) const;

    Ref<Object> stealthPrefab;
    Ref<ParticleSystem> hideEffectPrefab;
    bool showAsCharacter = true;
    Ref<CharacterVisualDisabler> visualDisabler;
    Ref<SkinnedRenderer> bodyRenderer;
    VisibilityState visibilityState = VisibilityState::Visible;
    Ref<Object> curModel;
    Ref<Object> rotationConstraintProto;
    float baseScale = 1;
};

}  // namespace nightjar
