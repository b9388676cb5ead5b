#pragma once

#include "engine/math/color.h"
#include "foundation/timers/singleton_timer.h"
#include "player/perks/player_perk.h"

namespace nightjar {

class BasicSkinSO;
class Character;
class EnemyFSM;
class OverheadText;
class ParticleSystem;
class PlayerColorChanger;
class UITimer;

/// The hero can put on the clothes of a guard he has killed: he walks up to the body, and for a while he looks like
/// one of them, with a count-down over his head and a ring on screen. Any hit that he lives through gives him away.
///
/// Undisguised, he takes the first body in reach that has lain long enough, and is disguised until his time runs out
/// or he is hurt. His own look comes back a moment after that, unless he has put on another body meanwhile. A body
/// is worn only once.
class DisguisePerk : public PlayerPerk {
public:
    bool Disguised() const { return disguised; }

    static void Describe(Type<DisguisePerk>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void OnEnemyKill(Ref<EnemyFSM> enemy);
    void ShowTimeLeft();
    void TryDisguise();
    void Disguise(Ref<EnemyFSM> body);
    void Undisguise();
    void Redress();
    void PlayEffect(Ref<ParticleSystem> effect, Ref<Transform> parent) const;
    void CheckAuthoring(Complaints& complaints) const;

    float redressDelay = 0;             // seconds
    float disguiseActivationRange = 0;  // metres, along the ground
    float disguiseLifeTime = 0;         // seconds
    Ref<ParticleSystem> disguiseStartedEffect;
    Ref<ParticleSystem> disguiseEndedEffect;
    Ref<BasicSkinSO> nakedSkin;
    Color timerColor;
    Color timerBarColor;
    Ref<OverheadText> timerText;
    bool disguised = false;
    float disguisedTimer = 0;
    Ref<UITimer> uiTimer;
    List<Ref<EnemyFSM>> availableEnemyBodies;
    Ref<Character> player;
    Ref<PlayerColorChanger> playerColorChanger;
    TimerHandle disguiseTimerVisual;
    TimerHandle redressTimer;  // the hero's own look, on its way back
};

}  // namespace nightjar
