/*
 * Switches the hero between two states, driven by move input, death and revive. MakeInvisible and
 * MakeVisible do the switching and keep three things in step: visibilityState, the unit's role and
 * the renderers. The hidden look is either the hero's own body renderer or a prop spawned beside
 * him, as showAsCharacter says. Setup and Refresh change or replay the look from outside, and need
 * OnStart to have run, since it fetches the renderers they use.
 */
#include "player/perks/stealth_perk.h"

#include "engine/animation/rotation_constraint.h"
#include "engine/particles/particle_system.h"
#include "engine/render/skinned_renderer.h"
#include "foundation/logging/dlog.h"
#include "meta/items/hero_effects.h"
#include "meta/items/player_inventory.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/character/player_target_unit.h"
#include "player/input/game_input_provider.h"
#include "player/visuals/character_visual_disabler.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

namespace {

constexpr float kPuffHeight = 5.6f;  // in the hero's own units
constexpr float kPuffSeconds = 2;
constexpr float kPopFrom = 0.4f;  // of the prop's full size
constexpr float kPopSeconds = 0.5f;
constexpr float kPopAmplitude = 1.1f;
constexpr float kPopPeriod = 0.4f;  // seconds

}  // namespace

NIGHTJAR_CLASS(StealthPerk);

// False when the perk is not carried, and also after death, because OnDeath leaves the state at
// Visible.
bool StealthPerk::HidesThePlayer()
{
    const Ref<StealthPerk> stealth = PlayerInventory::Instance()->GetPerkInstance<StealthPerk>();
    return stealth && !stealth->Detectable();
}

void StealthPerk::Describe(Type<StealthPerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("stealthPrefab", &StealthPerk::stealthPrefab).Required();
    type.Field("hideEffectPrefab", &StealthPerk::hideEffectPrefab);
    type.Field("showAsCharacter", &StealthPerk::showAsCharacter);
    type.Field("visibilityState", &StealthPerk::visibilityState);
    type.Rule(&StealthPerk::CheckAuthoring);
}

// A missing prefab ends the check early, as the Required mark in Describe already covers it. Both
// searches include inactive children, so a renderer on a switched-off child counts towards the one
// allowed.
void StealthPerk::CheckAuthoring(Complaints& complaints) const
{
    if (!stealthPrefab) {
        return;
    }
    // Either look may be switched to while the game runs, so the model serves both.
    if (!stealthPrefab->GetInChildren<SkinnedRenderer>(Inactive::Include)) {
        complaints.emplace_back("'stealthPrefab' needs a skinned renderer, which the look as his body expects");
    }
    if (stealthPrefab->GetAllInChildren<Renderer>(Inactive::Include).Count() != 1) {
        complaints.emplace_back("'stealthPrefab' is one prop model: it needs exactly one renderer");
    }
}

void StealthPerk::OnEnable()
{
    if (const Ref<GameInputProvider> input = GameInputProvider::Instance()) {
        input->EventInputMoveBegin.Add(this, &StealthPerk::OnMoveBegin);
        input->EventInputMoveEnd.Add(this, &StealthPerk::OnMoveEnd);
    }
    PlayerStatsHandler& stats = *GameConnector::PlayerStats();
    stats.EventDeath.Add(this, &StealthPerk::OnDeath);
    // It stays through a disable, so that the revive can switch the perk on again; once is enough.
    stats.EventRevive.Remove(this, &StealthPerk::OnRevive);
    stats.EventRevive.Add(this, &StealthPerk::OnRevive);
}

// Takes off the input and death handlers. OnDeath gets here through SetEnabled(false), and
// OnRevive puts the handlers back through OnEnable.
void StealthPerk::OnDisable()
{
    if (const Ref<GameInputProvider> input = GameInputProvider::Instance()) {
        input->EventInputMoveBegin.Remove(this, &StealthPerk::OnMoveBegin);
        input->EventInputMoveEnd.Remove(this, &StealthPerk::OnMoveEnd);
    }
    if (const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats()) {
        stats->EventDeath.Remove(this, &StealthPerk::OnDeath);
    }
}

void StealthPerk::OnStart()
{
    bodyRenderer = GameConnector::GetPlayerSkinHost()->BodyRenderer();
    // Reads x alone, so the body is taken to be scaled evenly; ShowProp uses the number as the
    // prop's full size.
    baseScale = bodyRenderer->GetTransform().LocalScale().x;
    visualDisabler = GameConnector::PlayerVisualDisabler();
}

void StealthPerk::Setup(Ref<ParticleSystem> hideEffect, Ref<Object> stealthModel, bool asCharacter)
{
    hideEffectPrefab = hideEffect;
    stealthPrefab = stealthModel;
    showAsCharacter = asCharacter;
    // The old look has to go before Refresh, which works by the new settings: after a change from
    // prop to body, MakeVisible would no longer call HideProp.
    RemoveLook();
    Refresh();
}

// Replays the hidden look without the puff and ends in the state it began in. That state is saved
// first because MakeVisible overwrites it. A visible hero passes through Visible, Invisible and
// Visible again within the one call.
void StealthPerk::Refresh()
{
    const VisibilityState was = visibilityState;
    MakeVisible();
    MakeInvisible(true);
    if (was == VisibilityState::Visible) {
        MakeVisible();
    }
}

void StealthPerk::OnMoveBegin()
{
    if (IsEnabled() && visibilityState == VisibilityState::Invisible) {
        MakeVisible();
    }
}

// The state check matters when move ends repeat: a second MakeInvisible would spawn another prop
// and overwrite curModel, leaving the first with nothing to remove it.
void StealthPerk::OnMoveEnd()
{
    if (IsEnabled() && visibilityState == VisibilityState::Visible) {
        MakeInvisible(false);
    }
}

void StealthPerk::OnDeath()
{
    // Done here because, once the perk is off, the move handlers are gone and could not bring him
    // back; he would keep the None role and the hidden look.
    if (visibilityState == VisibilityState::Invisible) {
        MakeVisible();
    }
    SetEnabled(false);
}

void StealthPerk::OnRevive()
{
    SetEnabled(true);
}

void StealthPerk::MakeInvisible(bool silent)
{
    GameConnector::PlayerUnit()->SetRole(UnitRole::None);
    visibilityState = VisibilityState::Invisible;
    if (!silent && hideEffectPrefab) {
        const Ref<ParticleSystem> puff = PutOnHero(hideEffectPrefab, kPuffHeight);
        puff->Play();
        Destroy(puff->GetObject(), kPuffSeconds);
    }
    // Hides the lot first; the body look then switches its one renderer back on, so this call
    // cannot come after the branch below.
    visualDisabler->HideRenderers();
    if (showAsCharacter) {
        if (!stealthPrefab->GetInChildren<SkinnedRenderer>(Inactive::Include)) {
            DLog::Error("В шаблоне {} нет SkinnedRenderer", stealthPrefab->Name());
        }
        bodyRenderer->SetEnabled(true);
    } else {
        ShowProp();
    }
}

void StealthPerk::MakeVisible()
{
    visibilityState = VisibilityState::Visible;
    GameConnector::PlayerUnit()->SetRole(UnitRole::Player);
    visualDisabler->ShowRenderers();
    if (showAsCharacter) {
        bodyRenderer->SetEnabled(true);
    } else {
        HideProp();
    }
}

// Goes by curModel instead of showAsCharacter, since Setup has already overwritten that flag with
// the new choice.
void StealthPerk::RemoveLook()
{
    if (curModel) {
        HideProp();
    } else {
        bodyRenderer->SetEnabled(true);
    }
}

void StealthPerk::ShowProp()
{
    // The perk's own object keeps to the world's axes while he hides.
    rotationConstraintProto = Object::Create("RotationConstraintProto");
    Ref<RotationConstraint> constraint = Get<RotationConstraint>();
    if (!constraint) {
        constraint = GetObject().Add<RotationConstraint>();
    }
    constraint->SetSource(rotationConstraintProto->GetTransform());
    constraint->SetEnabled(true);

    Transform& hero = GameConnector::Player()->GetTransform();
    // Parented beside the hero, not under him, so his own turning and scale do not carry over to
    // the prop.
    curModel = Instantiate(stealthPrefab, {.parent = hero.Parent()});
    Transform& model = curModel->GetTransform();
    model.SetPosition(hero.Position());
    // Starts small and springs to full size: with a baseScale of 2 it goes from 0.8 to 2 in half a
    // second, overshooting on the way as an elastic ease does.
    model.SetLocalScale(kPopFrom * baseScale);
    model.TweenScale(baseScale, kPopSeconds).SetEase(Ease::OutElastic, kPopAmplitude, kPopPeriod);
    DLog::Log("Creating curModel({})", curModel->Name());
}

// Undoes ShowProp. It may also be called with no prop up, as Refresh does for a visible hero, so
// the constraint and the model are each tested before they are destroyed.
void StealthPerk::HideProp()
{
    if (const Ref<RotationConstraint> constraint = Get<RotationConstraint>()) {
        Destroy(constraint);
        Destroy(rotationConstraintProto);
    }
    if (curModel) {
        Destroy(curModel);
    }
}

}  // namespace nightjar
