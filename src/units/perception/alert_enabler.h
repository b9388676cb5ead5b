#pragma once

#include "foundation/timers/singleton_timer.h"
#include "services/audio/audio_pack.h"

namespace nightjar {

class AlertLight;
class AudioEmitter;
class EnemyFSM;

/// The level's alarm. Raising it alerts every guard, lights the lamps and sounds the siren until `alertTime` has passed
/// without another raise.
class AlertEnabler : public SingletonMono<AlertEnabler> {
public:
    /// Without it, every raise is ignored.
    bool HasAlert() const { return hasAlert; }
    void SetHasAlert(bool has) { hasAlert = has; }
    float AlertTime() const { return alertTime; }
    /// An alarm without a siren does not end by itself.
    bool HasSound() const { return hasSound; }
    void SetHasSound(bool has) { hasSound = has; }

    /// Sends the guards to `pos`.
    void Alert(Vec3 pos);
    /// Sends all the others to where the hero is.
    void AlertEveryoneExcept(const List<Ref<EnemyFSM>>& alertedEnemies);
    void DisableAlert();

    static void Describe(Type<AlertEnabler>& type);

private:
    static constexpr AudioPack::AudioPlace alertPlace = AudioPack::AudioPlace::Alert;

    void OnStart() override;
    void OnDestroy() override { DisableAlert(); }
    void AlertGuards(Vec3 position, const List<Ref<EnemyFSM>>& except);
    void OnAlert();
    bool SirenPlays() const;

    bool hasAlert = true;
    float alertTime = 10;  // seconds
    List<Ref<AlertLight>> allAlertLamps;
    TimerHandle alertTimerObj;
    Ref<AudioEmitter> alertEmitter;
    bool hasSound = true;
};

}  // namespace nightjar
