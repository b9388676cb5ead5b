/*
 * Spreads a raised alarm to guards, lamps and siren, and calls it off again. Both kinds of raise
 * pass through AlertGuards, which checks hasAlert, sends the guards off and hands over to OnAlert
 * for light and sound. DisableAlert is the common way out for the timer, the end of gameplay and
 * the destruction of this object.
 */
#include "units/perception/alert_enabler.h"

#include "engine/scene/scenes.h"
#include "levels/flow/level_end_functions.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/audio_manager.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/perception/alert_light.h"

namespace nightjar {

namespace {

constexpr float kSirenFadeTime = 0.5f;

}  // namespace

NIGHTJAR_CLASS(AlertEnabler);

void AlertEnabler::Describe(Type<AlertEnabler>& type)
{
    type.Field("hasAlert", &AlertEnabler::hasAlert);
    type.Field("alertTime", &AlertEnabler::alertTime);
    type.Field("HasSound", &AlertEnabler::hasSound);
}

void AlertEnabler::OnStart()
{
    // Looked up once, so a lamp added to the scene later does not take part.
    allAlertLamps = Scenes::FindAll<AlertLight>();
    LevelEndFunctions::Instance()->EventGameplayFinished.Add(this, &AlertEnabler::DisableAlert);
}

void AlertEnabler::Alert(Vec3 pos)
{
    AlertGuards(pos, {});
}

void AlertEnabler::AlertEveryoneExcept(const List<Ref<EnemyFSM>>& alertedEnemies)
{
    AlertGuards(GameConnector::Player()->GetTransform().Position(), alertedEnemies);
}

void AlertEnabler::AlertGuards(Vec3 position, const List<Ref<EnemyFSM>>& except)
{
    if (!hasAlert) {
        return;
    }
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        if (enemy && !except.Contains(enemy)) {
            enemy->Alert(position);
        }
    }
    OnAlert();
}

void AlertEnabler::OnAlert()
{
    for (const Ref<AlertLight>& lamp : allAlertLamps) {
        if (lamp) {
            lamp->Activate();
        }
    }
    if (!hasSound) {
        return;
    }
    // A raise while the siren sounds leaves it playing and only renews the countdown below.
    if (!SirenPlays()) {
        alertEmitter = AudioManager::PlayAtPosition(alertPlace, {}, true);
        if (alertEmitter) {
            alertEmitter->TransitionVolumeCoefficient(0, 1, kSirenFadeTime);
        }
    }
    // The old countdown must go first, or it would end the renewed alarm early. With alertTime 10,
    // raises at 0 s and 6 s end at 16 s, not at 10.
    alertTimerObj.Disable();
    alertTimerObj = SingletonTimer::AddTimer(alertTime, [this] { DisableAlert(); });
}

void AlertEnabler::DisableAlert()
{
    for (const Ref<AlertLight>& lamp : allAlertLamps) {
        if (lamp) {
            lamp->Deactivate();
        }
    }
    if (SirenPlays()) {
        alertEmitter->Stop(true);
    }
    // An emitter that has passed to another sound is let go here without being stopped.
    alertEmitter = nullptr;
}

bool AlertEnabler::SirenPlays() const
{
    // A more important sound may have taken the emitter since.
    return alertEmitter && alertEmitter->MyPlace() == alertPlace && alertEmitter->IsPlaying();
}

}  // namespace nightjar
