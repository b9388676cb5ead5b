/*
 * Drives a panel of sliders, switches and buttons that change the running level and remember the
 * choices. OnEnable connects the controls; OnStart loads the shared static state, applies it to
 * the level and then sets the controls to match. From then on a control's handler applies its
 * value and stores it in the state, and the Apply methods serve both paths. Buttons act at once,
 * and those that load a scene save the state first, because the next panel reads it back from the
 * preferences. The stealth perk can turn up late, so it is looked up on demand and again after the
 * core scene loads.
 */
#include "devtools/debug_ui.h"

#include "devtools/marketing_imposter_skins.h"
#include "devtools/marketing_stealth_perk_item_so.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "levels/camera/camera_controller2.h"
#include "levels/progression/level_manager.h"
#include "meta/economy/money_adder.h"
#include "meta/heroes/hero_collections.h"
#include "meta/heroes/hero_manager.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_inventory.h"
#include "meta/shop/proposal_manager.h"
#include "player/breakables/props_script.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "player/input/player_controls2.h"
#include "player/perks/player_perk.h"
#include "player/perks/stealth_perk.h"
#include "services/audio/music_player.h"
#include "services/edition/exchange_manager.h"
#include "units/body/damageable.h"
#include "units/body/effects_on_damage.h"
#include "units/body/loot_on_death.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/shooting/cone_shooting_mod_fsm.h"
#include "units/skins/enemy_skin_host.h"
#include "units/tuning/data_aggregator.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

constexpr std::string_view kItemsUpgraded = "items_upgraded";
constexpr std::string_view kCoreScene = "CoreScene";
// The highest value itself is allowed, so NextDifficulty runs through twelve steps, 0 to 11.
constexpr int kMaxDifficulty = 11;
constexpr int kCheatCoins = 5000;
constexpr int kCheatTokens = 500;
constexpr std::string_view kCheatPlace = "cheat_money";

}  // namespace

NIGHTJAR_CLASS(DebugUI);

void DebugUI::Describe(Type<DebugUI>& type)
{
    // The sliders, switches and labels are marked Required because the methods below use them
    // without a null check. upgradeWeaponBtn is not, and OnEnable tests it before use.
    type.Field("rootGO", &DebugUI::rootGO).Required();
    type.Field("cameraAngleV", &DebugUI::cameraAngleV).Required();
    type.Field("cameraDistance", &DebugUI::cameraDistance).Required();
    type.Field("cameraAngleH", &DebugUI::cameraAngleH).Required();
    type.Field("showUI", &DebugUI::showUI).Required();
    type.Field("showPlayerUI", &DebugUI::showPlayerUI).Required();
    type.Field("showJoystick", &DebugUI::showJoystick).Required();
    type.Field("showCones", &DebugUI::showCones).Required();
    type.Field("showBlood", &DebugUI::showBlood).Required();
    type.Field("showFurniture", &DebugUI::showFurniture).Required();
    type.Field("showImposters", &DebugUI::showImposters).Required();
    type.Field("showMusic", &DebugUI::showMusic).Required();
    type.Field("coinsMultiplier", &DebugUI::coinsMultiplier).Required();
    type.Field("weaponRangeMultiplier", &DebugUI::weaponRangeMultiplier);
    type.Field("uiGroups", &DebugUI::uiGroups);
    type.Field("joystick", &DebugUI::joystick).Required();
    type.Field("loaderScene", &DebugUI::loaderScene).Required();
    type.Field("upgradeWeaponBtn", &DebugUI::upgradeWeaponBtn);
    type.Field("itemsCollection", &DebugUI::itemsCollection);
    type.Field("heroes", &DebugUI::heroes);
    type.Field("sceneName", &DebugUI::sceneName).Required();
    type.Field("stealthButtonText", &DebugUI::stealthButtonText).Required();
    type.Field("skinButtonText", &DebugUI::skinButtonText).Required();
    type.Field("sceneButtonText", &DebugUI::sceneButtonText).Required();
    type.Field("difficultyText", &DebugUI::difficultyText).Required();
    type.Field("imposterSkins", &DebugUI::imposterSkins).Required();
    type.Field("debugScenes", &DebugUI::debugScenes);
    type.Field("difficulty", &DebugUI::difficulty);
    type.Field("marketingData", &DebugUI::marketingData);
    type.Method("ShowDebugUI", &DebugUI::ShowDebugUI);
    type.Method("NextLevel", &DebugUI::NextLevel);
    type.Method("PreviousLevel", &DebugUI::PreviousLevel);
    type.Method("NextContract", &DebugUI::NextContract);
    type.Method("NextWeapon", &DebugUI::NextWeapon);
    type.Method("ResetGame", &DebugUI::ResetGame);
    type.Method("AddMoney", &DebugUI::AddMoney);
    type.Method("UnlockAllSkins", &DebugUI::UnlockAllSkins);
    type.Method("NextStealthObject", &DebugUI::NextStealthObject);
    type.Method("NextDifficulty", &DebugUI::NextDifficulty);
    type.Method("NextMarketingSkin", &DebugUI::NextMarketingSkin);
    type.Method("NextScene", &DebugUI::NextScene);
    type.Method("ResetState", &DebugUI::ResetState);
    type.Method("AddEnergy", &DebugUI::AddEnergy);
    type.Rule([](const DebugUI& panel, Complaints& complaints) {
        // A stored index must stay inside the list, and the list must hold one once a stealth perk can be found.
        if (panel.marketingData.Count() == 0) {
            complaints.emplace_back("marketingData needs at least one look for the stealth perk");
        }
    });
}

void DebugUI::OnEnable()
{
    AddHandlers();
    // The button is hidden only when the stored value is exactly 1; a panel without the button
    // skips this.
    if (upgradeWeaponBtn && Preferences::GetInt(kItemsUpgraded) == 1) {
        upgradeWeaponBtn->SetActive(false);
    }
    sceneName->SetText(fmt::format("SCENE: {}", Scenes::Active()->Name()));
}

// Whatever is connected here has to be released in OnDisable, so a new control needs a line in
// both.
void DebugUI::AddHandlers()
{
    Scenes::EventLoaded().Add(this, &DebugUI::OnSceneLoaded);
    cameraAngleV->EventChanged.Add(this, &DebugUI::SetCameraAngleV);
    cameraDistance->EventChanged.Add(this, &DebugUI::SetCameraDistance);
    cameraAngleH->EventChanged.Add(this, &DebugUI::SetCameraAngleH);
    showUI->EventChanged.Add(this, &DebugUI::SetShowUI);
    showPlayerUI->EventChanged.Add(this, &DebugUI::SetShowPlayerUI);
    showJoystick->EventChanged.Add(this, &DebugUI::SetShowJoystick);
    showCones->EventChanged.Add(this, &DebugUI::SetShowCones);
    showBlood->EventChanged.Add(this, &DebugUI::SetShowBlood);
    showFurniture->EventChanged.Add(this, &DebugUI::SetShowFurniture);
    showMusic->EventChanged.Add(this, &DebugUI::SetShowMusic);
    showImposters->EventChanged.Add(this, &DebugUI::SetShowImposters);
    coinsMultiplier->EventChanged.Add(this, &DebugUI::SetCoinsMultiplier);
}

void DebugUI::OnDisable()
{
    // The scene event does not belong to this panel and can outlive it, so a handler left behind
    // would still point at this object.
    Scenes::EventLoaded().RemoveAll(this);
    for (const Ref<Slider>& slider : {cameraAngleV, cameraDistance, cameraAngleH, coinsMultiplier}) {
        slider->EventChanged.RemoveAll(this);
    }
    for (const Ref<Toggle>& toggle :
         {showUI, showPlayerUI, showJoystick, showCones, showBlood, showFurniture, showMusic, showImposters}) {
        toggle->EventChanged.RemoveAll(this);
    }
}

// The order matters. The props come first because ApplyState reaches ApplyFurniture, which walks
// them. The state is applied before ShowControls, which reads the camera and the alphas back: run
// the other way round, the level's own camera values would go through the slider handlers and
// replace the loaded ones.
void DebugUI::OnStart()
{
    props = Scenes::FindAll<PropsScript>();
    state.Load();
    ApplyState();
    rootGO->SetActive(false);
    ShowControls();
    // This does nothing unless the perk has already been found; otherwise OnSceneLoaded or
    // NextStealthObject brings the look in later.
    ApplyStealthModel();
}

// Pushes the loaded values straight into the level, without going through the controls or saving.
// Without a camera its three values stay in the state only.
void DebugUI::ApplyState()
{
    if (const Ref<CameraController2> camera = CameraController2::Instance()) {
        camera->ang0 = state.cameraAngleV;
        camera->shiftDistanceMultiplier = state.cameraDistance;
        camera->angX = state.cameraAngleH;
    }
    ApplyUI(state.showUI);
    ApplyPlayerUI(state.showPlayerUI);
    ApplyJoystick(state.showJoystick);
    ApplyCones(state.showCone);
    ApplyBlood(state.showBlood);
    ApplyFurniture(state.showFurniture);
    ApplyMusic(state.showMusic);
    ApplyCoinsMultiplier(state.coinsMultiplier);
}

// Each setter below runs the handler when the value differs, as a touch would.
void DebugUI::ShowControls()
{
    // The sliders follow the camera, not the state. With no camera they keep the positions they
    // have.
    if (const Ref<CameraController2> camera = CameraController2::Instance()) {
        cameraAngleV->SetValue(camera->ang0);
        cameraDistance->SetValue(camera->shiftDistanceMultiplier);
        cameraAngleH->SetValue(camera->angX);
    }
    // The first group stands for all of them, since ApplyUI gives every group the same alpha. An
    // empty list shows the switch as off.
    showUI->SetOn(uiGroups.Count() > 0 && uiGroups[0]->Alpha() >= 1);
    showPlayerUI->SetOn(true);
    showJoystick->SetOn(joystick->Alpha() >= 1);
    showCones->SetOn(state.showCone);
    showFurniture->SetOn(state.showFurniture);
    showMusic->SetOn(state.showMusic);
    coinsMultiplier->SetValue(state.coinsMultiplier);
    ShowDifficulty();
    ShowStealthIndex();
    skinButtonText->SetText(fmt::format("Next skin ({0})", state.skinIndex));
    sceneButtonText->SetText(fmt::format("Next scene ({0})", state.sceneIndex));
}

void DebugUI::OnFrame()
{
    if (Input::KeyPressed(Key::M)) {
        NextStealthObject();
    }
}

void DebugUI::ShowDebugUI()
{
    // The root's own flag decides, so the panel keeps no separate record of being open. The
    // player's controls may be missing, and then only the root changes.
    const bool open = !rootGO->IsActiveSelf();
    rootGO->SetActive(open);
    if (const Ref<PlayerControls2> controls = GameConnector::PlayerControls()) {
        controls->SetEnabled(!open);
    }
}

void DebugUI::NextLevel()
{
    LevelManager::Instance()->DebugNextLevel();
}

void DebugUI::PreviousLevel()
{
    LevelManager::Instance()->DebugPreviousLevel();
}

void DebugUI::NextContract()
{
    LevelManager::Instance()->DebugNextContract();
}

void DebugUI::NextWeapon()
{
    // The counter rises before it is used, so the first press asks for weapon 1. It is a plain
    // member and not part of the state, so each new panel counts from 0 again.
    ++weaponN;
    const Ref<PlayerWeapon> weapon = ProposalManager::Instance()->MyItemCollection()->GetWeaponInArray(weaponN);
    PlayerInventory::Instance()->TakeItem(weapon, true);
}

void DebugUI::ResetGame()
{
    Preferences::DeleteAll();
    Scenes::Load(loaderScene, LoadMode::Single);
}

void DebugUI::AddMoney()
{
    // One press grants 5000 coins and 500 tokens, both booked under the same place name.
    MoneyAdder& money = *MoneyAdder::Instance();
    money.AddGold(kCheatCoins, kCheatPlace, MoneyAdder::kCoins);
    money.AddGold(kCheatTokens, kCheatPlace, MoneyAdder::kTokens);
}

void DebugUI::UnlockAllSkins()
{
    for (const Ref<HeroSO>& hero : HeroManager::Instance()->GetPlayableHeroes()) {
        hero->Unlock();
    }
}

void DebugUI::NextStealthObject()
{
    // The lookup comes first so that ApplyStealthModel has a perk to dress. When there is none
    // yet, the index still moves on and is saved, and the perk takes that look once it is found.
    FindStealthPerk();
    // The remainder wraps the index: with four looks, 3 goes to 0. It also needs the list to hold
    // at least one entry, which the rule in Describe checks.
    state.stealthIndex = (state.stealthIndex + 1) % static_cast<int>(marketingData.Count());
    ApplyStealthModel();
    state.Save();
    ShowStealthIndex();
}

void DebugUI::NextDifficulty()
{
    // Steps up by one and wraps past the top: 10 gives 11, and 11 gives 0. The value lives outside
    // the state, so ResetState leaves it alone.
    const int next = difficulty.Value() + 1;
    difficulty.SetValue(next > kMaxDifficulty ? 0 : next);
    ShowDifficulty();
    // The aggregators run after the new value is set, so their setup can already read it.
    for (const Ref<DataAggregator>& aggregator : Scenes::FindAll<DataAggregator>()) {
        aggregator->SetupAllDataUsers();
    }
}

// Index 0 stands for the loader scene and 1 to N for the entries of debugScenes, hence the minus
// one. With three entries, presses from 0 load entries 0, 1 and 2, and the fourth press returns to
// the loader. The index is saved before each load, or the next panel's Load would bring the old
// one back.
void DebugUI::NextScene()
{
    ++state.sceneIndex;
    if (state.sceneIndex > static_cast<int>(debugScenes.Count())) {
        state.sceneIndex = 0;
        state.Save();
        Scenes::Load(loaderScene);
        return;
    }
    state.Save();
    Scenes::Load(debugScenes[state.sceneIndex - 1]);
}

void DebugUI::ResetState()
{
    state.Reset();
    // The defaults have to reach the preferences before the reload, because the panel of the
    // reloaded level starts by reading them.
    state.Save();
    // A level is found by its identifier; its bare name loads only the scenes of the scenes folder.
    Scenes::Load(Scenes::Active()->Id());
}

void DebugUI::AddEnergy()
{
    // Despite its name, this raises the revive count by one.
    ExchangeManager::SetReviveCount(ExchangeManager::ReviveCount() + 1);
}

void DebugUI::SetCameraAngleV(float value)
{
    if (const Ref<CameraController2> camera = CameraController2::Instance()) {
        camera->ang0 = value;
    }
    // It reaches the save with whatever saves the state next.
    state.cameraAngleV = value;
}

void DebugUI::SetCameraDistance(float value)
{
    if (const Ref<CameraController2> camera = CameraController2::Instance()) {
        camera->shiftDistanceMultiplier = value;
    }
    // The value is kept even when there is no camera, so a later level's ApplyState can still use
    // it.
    state.cameraDistance = value;
    state.Save();
}

void DebugUI::SetCameraAngleH(float value)
{
    if (const Ref<CameraController2> camera = CameraController2::Instance()) {
        camera->angX = value;
    }
    state.cameraAngleH = value;
    state.Save();
}

void DebugUI::SetShowUI(bool value)
{
    ApplyUI(value);
    state.showUI = value;
    // Save writes the whole state and not just this switch, so it also stores values that were
    // changed earlier without a save.
    state.Save();
}

void DebugUI::SetShowPlayerUI(bool value)
{
    ApplyPlayerUI(value);
    state.showPlayerUI = value;
    state.Save();
}

void DebugUI::SetShowJoystick(bool value)
{
    ApplyJoystick(value);
    state.showJoystick = value;
    state.Save();
}

void DebugUI::SetShowCones(bool value)
{
    ApplyCones(value);
    state.showCone = value;
    state.Save();
}

void DebugUI::SetShowBlood(bool value)
{
    ApplyBlood(value);
    state.showBlood = value;
    state.Save();
}

void DebugUI::SetShowFurniture(bool value)
{
    ApplyFurniture(value);
    state.showFurniture = value;
    state.Save();
}

void DebugUI::SetShowMusic(bool value)
{
    ApplyMusic(value);
    state.showMusic = value;
    state.Save();
}

void DebugUI::SetShowImposters(bool value)
{
    // Only switching on touches the bodies; switching off records the choice and takes no skin
    // back.
    if (value) {
        DressEnemies();
    }
    state.showImposters = value;
    state.Save();
}

void DebugUI::SetCoinsMultiplier(float value)
{
    ApplyCoinsMultiplier(value);
    state.coinsMultiplier = value;
    state.Save();
}

// Hides by alpha and leaves the objects active. ShowControls reads the alpha back to set the
// switch.
void DebugUI::ApplyUI(bool value) const
{
    for (const Ref<CanvasGroup>& group : uiGroups) {
        group->SetAlpha(value ? 1 : 0);
    }
}

void DebugUI::ApplyJoystick(bool value) const
{
    joystick->SetAlpha(value ? 1 : 0);
}

void DebugUI::ApplyPlayerUI(bool value)
{
    if (const Ref<PlayerStatsHandler> player = GameConnector::PlayerStats()) {
        player->HideBarAndFeedbackOnLevel(value);
    }
}

// Reaches the enemies that are in the collection at the time of the call, and only those whose
// shooting is of the cone kind; the cast leaves out the rest.
void DebugUI::ApplyCones(bool value)
{
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        if (const Ref<ConeShootingModFSM> cone = enemy->GetShooting().As<ConeShootingModFSM>()) {
            cone->ConeActivate(value);
            cone->SetShowConeAgroed(true);
        }
    }
}

void DebugUI::ApplyBlood(bool value)
{
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        // Inactive children are included, so an effect that is switched off for now has the right
        // setting when it comes back.
        for (const Ref<EffectsOnDamage>& effects :
             enemy->GetObject().GetAllInChildren<EffectsOnDamage>(Inactive::Include)) {
            effects->SetEnabled(value);
        }
    }
    if (const Ref<PlayerStatsHandler> player = GameConnector::PlayerStats()) {
        player->ShowBlood(value);
    }
}

// Works on the list gathered in OnStart. A prop may be gone by now, hence the check. It is the
// prop's parent that is switched, so everything under that parent goes with it, and each prop is
// expected to have one.
void DebugUI::ApplyFurniture(bool value) const
{
    for (const Ref<PropsScript>& prop : props) {
        if (prop) {
            prop->GetTransform().Parent()->GetObject().SetActive(value);
        }
    }
}

void DebugUI::ApplyMusic(bool value)
{
    if (const Ref<MusicPlayer> music = MusicPlayer::Instance()) {
        // The sense is reversed: a switch that is on passes false to DisableMusic.
        music->DisableMusic(!value);
    }
}

void DebugUI::ApplyCoinsMultiplier(float value)
{
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        // Loot on inactive children takes the multiplier too, so it holds if they are activated
        // later.
        for (const Ref<LootOnDeath>& loot : enemy->GetObject().GetAllInChildren<LootOnDeath>(Inactive::Include)) {
            loot->SetCoinsMultiplier(value);
        }
    }
}

void DebugUI::DressEnemies() const
{
    for (const Ref<Damageable>& body : Scenes::FindAll<Damageable>()) {
        // A hostage's body belongs to nobody, and takes no skin from the list.
        const Ref<EnemyFSM> owner = body->GetEnemyFSM();
        if (!owner) {
            continue;
        }
        imposterSkins->GetSkinAndAdvance().ChangeSkinOf(owner->GetSkinHost());
    }
}

void DebugUI::FindStealthPerk()
{
    // A perk that is already known is kept. When the holder has no stealth perk the field stays
    // empty, and the next call searches again.
    if (stealthPerk) {
        return;
    }
    // The holder appears only once a perk has been applied; until then the perk stays unknown.
    if (const Ref<PerksHolder> holder = Scenes::Find<PerksHolder>()) {
        stealthPerk = holder->GetObject().GetInChildren<StealthPerk>(Inactive::Include);
    }
}

void DebugUI::ApplyStealthModel() const
{
    if (!stealthPerk) {
        return;
    }
    // The index is used as it stands, so it must lie inside marketingData.
    const MarketingStealthPerkItemSO& look = *marketingData[state.stealthIndex];
    stealthPerk->Setup(look.EffectTemplate, look.Template, look.IsCharacter);
}

void DebugUI::ShowStealthIndex() const
{
    stealthButtonText->SetText(fmt::format("Next stealth model ({0})", state.stealthIndex));
}

void DebugUI::ShowDifficulty() const
{
    difficultyText->SetText(fmt::format("Difficulty {}", difficulty.Value()));
}

void DebugUI::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/)
{
    // Other scenes are ignored. The scene reference is tested before its name is read.
    if (scene && scene->Name() == kCoreScene) {
        StartRoutine(TakeStealthPerkNextFrame());
    }
}

Routine DebugUI::TakeStealthPerkNextFrame()
{
    // The search waits a frame after the load event. Unlike FindStealthPerk it replaces a perk
    // that is already held, so the look goes to the one found now. Without a holder the old
    // reference stays.
    co_await NextFrame();
    if (const Ref<PerksHolder> holder = Scenes::Find<PerksHolder>()) {
        stealthPerk = holder->GetObject().GetInChildren<StealthPerk>(Inactive::Include);
        ApplyStealthModel();
    }
}

}  // namespace nightjar
