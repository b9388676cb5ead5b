#pragma once

#include "engine/math/color.h"
#include "foundation/singletons/singleton_mono.h"
#include "levels/camera/slow_mo_anim_so.h"
#include "services/audio/audio_pack.h"
#include "services/localisation/localized_string.h"
#include "units/model/iunit.h"

namespace nightjar {

class CameraShake;
class EnemyFSM;
class SlowMoEffect;
class WeaponSkinX;

/// Sets the level's pace, and answers every hit and kill with a shake, a buzz, a flash or a word of praise.
///
/// A combo has two phases. Kills that follow each other closely are gathered and then announced as one; for a moment
/// after that, each further kill is announced at once.
class GameplayFlow : public SingletonMono<GameplayFlow> {
public:
    static constexpr float timeScaleSlowMo = 0.5f;
    static constexpr float timeScaleDefault = 1.1f;

    void GoSlowMo(SlowMoAnimSO::Type type);
    void ShakeKill();
    void ShakeKillWeak();
    void ShakeBossKill();
    void ShakeDeath();

    static void Describe(Type<GameplayFlow>& type);

private:
    // Seconds from the last kill.
    static constexpr float killComboCollectionPhaseTime = 0.6f;
    static constexpr float killComboAdditionalPhaseTime = 0.4f;
    static constexpr int kComboWords = 3;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnEnemyKill(Ref<EnemyFSM> enemy);
    void OnPlayerDamage(HitType hitType);
    void OnPlayerDeath();
    void CountKill();
    void AnnounceCombo() const;

    Ref<CameraShake> cameraShake;
    Ref<SlowMoEffect> slowMoEffect;
    std::array<Color, kComboWords> comboKillColors;

    bool killComboStarted = false;
    bool killComboCollectionPhase = false;
    float killComboTimer = 0;
    int killComboN = 0;
    std::array<LocalizedString, kComboWords> killComboWords;
    std::array<AudioPlace, kComboWords> killComboAudio{AudioPlace::VO_DoubleKill, AudioPlace::VO_TripleKill,
                                                       AudioPlace::VO_Rampage};
    Ref<WeaponSkinX> weaponSkin;
};

}  // namespace nightjar
