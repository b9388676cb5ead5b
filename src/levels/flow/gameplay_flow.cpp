/*
 * Connects the events of enemies, player and inventory to the camera, haptics, sound and menu. A
 * kill passes through OnEnemyKill to CountKill, which restarts the combo's timer, while OnFrame
 * runs that timer and closes each phase; either of the two may call AnnounceCombo. The skin of the
 * last weapon acquired decides how an ordinary kill shakes the view.
 */
#include "levels/flow/gameplay_flow.h"

#include "devtools/debug_ui.h"
#include "edition/envelopes/hongbao_ctrl.h"
#include "edition/envelopes/windows/hongbao_uis.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "levels/camera/camera_shake.h"
#include "levels/camera/slow_mo_effect.h"
#include "meta/items/player_inventory.h"
#include "meta/items/player_weapon.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "player/weapons/skins/weapon_skin_x.h"
#include "publisher/publishers.h"
#include "services/audio/audio_manager.h"
#include "services/haptics/singleton_haptic.h"
#include "ui/hud/ui_game_menu.h"
#include "ui/shell/ui_connector.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

constexpr int kFrameRate = 90;
constexpr std::string_view kEnvelopeChannel = "opposd";

}  // namespace

NIGHTJAR_CLASS(GameplayFlow);

void GameplayFlow::Describe(Type<GameplayFlow>& type)
{
    type.Field("cameraShake", &GameplayFlow::cameraShake).Required();
    type.Field("slowMoEffect", &GameplayFlow::slowMoEffect).Required();
    type.Field("comboKillColors", &GameplayFlow::comboKillColors).Required();
}

void GameplayFlow::GoSlowMo(SlowMoAnimSO::Type type)
{
    slowMoEffect->RunSlowMo(type);
}

void GameplayFlow::ShakeKill()
{
    cameraShake->ShakeCamera(CamerraShakeParamsSO::Type::Kill);
}

void GameplayFlow::ShakeKillWeak()
{
    cameraShake->ShakeCamera(CamerraShakeParamsSO::Type::KillWeak);
}

void GameplayFlow::ShakeBossKill()
{
    cameraShake->ShakeCamera(CamerraShakeParamsSO::Type::Boss);
}

void GameplayFlow::ShakeDeath()
{
    cameraShake->ShakeCamera(CamerraShakeParamsSO::Type::Death);
}

void GameplayFlow::OnWake()
{
    // Subscribed on waking, so that a weapon handed out before OnStart is not missed. Until one is
    // acquired weaponSkin is null, and OnEnemyKill then uses the ordinary shake.
    PlayerInventory::EventWeaponAquired.Add(this,
                                            [this](Ref<PlayerWeapon> weapon) { weaponSkin = weapon->MyWeaponSkin(); });
}

void GameplayFlow::OnStart()
{
    // Words, voices and colours share one index: 0 for two kills, 1 for three and 2 for four or
    // more.
    killComboWords = {LocalizedConstants::DoubleKill, LocalizedConstants::TripleKill, LocalizedConstants::Rampage};
    Time::SetScale(timeScaleDefault);
    Time::SetTargetFrameRate(kFrameRate);
    // Developers test with more than one finger while their panel is there.
    const Ref<DebugUI> debugUI = UIConnector::GetDebugUI();
    Input::SetMultiTouch(debugUI && debugUI->GetObject().IsActive());

    EnemyCollection& enemies = *EnemyCollection::Instance();
    enemies.EventEnemyDamage.Add(this, [] { SingletonHaptic::ForceHaptic(HapticKind::MediumImpact); });
    enemies.EventEnemyKill.Add(this, &GameplayFlow::OnEnemyKill);
    GameConnector::PlayerStats()->EventDamage.Add(
        this, [this](HitType hitType, Ref<Component>, float) { OnPlayerDamage(hitType); });
    GameConnector::PlayerStats()->EventDeath.Add(this, &GameplayFlow::OnPlayerDeath);

    if (Publishers::B().Channel() == kEnvelopeChannel) {
        // The native advert would sit over the red envelopes' windows.
        HongbaoStarter::HongbaoUIs::onHongbaoUIShow.Add(this, [] { UIConnector::Instance()->PushVisible(false); });
        HongbaoStarter::HongbaoUIs::onHongbaoUIHide.Add(this, [] { UIConnector::Instance()->PushVisible(true); });
        HongbaoStarter::HongbaoCtrl::CheckShowHongbao(nullptr);
    }
}

void GameplayFlow::OnFrame()
{
    if (!killComboStarted) {
        return;
    }
    killComboTimer += Time::Delta();
    // Kills at 0, 0.5 and 0.9 seconds each restart the timer, so the three are announced together
    // just after 1.5. A fourth at 1.7 falls in the second phase and is announced at once by
    // CountKill.
    if (killComboCollectionPhase && killComboTimer > killComboCollectionPhaseTime) {
        AnnounceCombo();
        // Gives the second phase its full 0.4 seconds, counted from the announcement. Without this
        // the timer, already past 0.6, would end the combo on the next frame.
        killComboTimer = 0;
        killComboCollectionPhase = false;
    } else if (!killComboCollectionPhase && killComboTimer > killComboAdditionalPhaseTime) {
        // The count goes back to 0 only here, after both phases. A single kill is therefore
        // announced as nothing but still keeps the combo open, and a second one 0.8 seconds after
        // it makes a double.
        killComboStarted = false;
        killComboN = 0;
    }
}

void GameplayFlow::OnEnemyKill(Ref<EnemyFSM> enemy)
{
    // A boss falls the same way whatever struck him.
    if (enemy.As<BossBaseFSM>()) {
        ShakeBossKill();
        SingletonHaptic::ForceHaptic(HapticKind::Success);
    } else {
        // A missing skin counts as one without a weak shake.
        if (weaponSkin && weaponSkin->AttackShakeType() == ShakeType::Weak) {
            ShakeKillWeak();
        } else {
            ShakeKill();
        }
        SingletonHaptic::ForceHaptic(HapticKind::MediumImpact);
    }
    UIConnector::GetGameMenu()->FlashScreen();
    CountKill();
}

void GameplayFlow::OnPlayerDamage(HitType hitType)
{
    // Indirect damage brings neither shake nor buzz.
    if (hitType != HitType::Indirect) {
        ShakeDeath();
        SingletonHaptic::ForceHaptic(HapticKind::Warning);
    }
}

void GameplayFlow::OnPlayerDeath()
{
    ShakeDeath();
    SingletonHaptic::ForceHaptic(HapticKind::Failure);
}

void GameplayFlow::CountKill()
{
    // Restarted by every kill in either phase, so a steady run of kills can keep a phase open
    // without limit.
    killComboTimer = 0;
    ++killComboN;
    if (!killComboStarted) {
        killComboStarted = true;
        // Nothing is announced while kills are being gathered; OnFrame does that when the phase
        // runs out.
        killComboCollectionPhase = true;
    } else if (!killComboCollectionPhase) {
        AnnounceCombo();
    }
}

/// Past the last word there is nothing more to say, so that one is shown again without its voice.
void GameplayFlow::AnnounceCombo() const
{
    constexpr int kTop = kComboWords - 1;
    // Two kills make the first word, so one kill gives -1 and stays silent.
    const int index = killComboN - 2;
    if (index < 0) {
        return;
    }
    const int word = std::min(index, kTop);
    // The fourth kill has index 2 and still gets its voice. The fifth has index 3, so it shows
    // word 2 again in silence.
    if (index <= kTop) {
        AudioManager::PlayAtPosition(killComboAudio[word], GameConnector::Player()->GetTransform().Position());
    }
    // The last argument is true from the fourth kill on, for the top word and its repeats.
    UIConnector::GetGameMenu()->ShowComboKillWord(killComboWords[word].Value(), comboKillColors[word], index >= kTop);
}

}  // namespace nightjar
