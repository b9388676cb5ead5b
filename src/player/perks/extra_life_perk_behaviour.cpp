/*
 * Brings the hero back after a death, once per Setup(). Setup() notes where he stands and raises
 * the flag that he will revive; OnDeath() lowers it, records the revive in the inventory and
 * starts three timers. They show the effect, stand him up with a faster camera, and set the camera
 * back.
 */
#include "player/perks/extra_life_perk_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/camera/camera_controller2.h"
#include "meta/items/player_inventory.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

namespace {

// The camera catches up with the risen hero quickly, and then follows as before.
constexpr float kCatchUpSmoothing = 12;
constexpr float kCatchUpSeconds = 1;

}  // namespace

NIGHTJAR_CLASS(ExtraLifePerkBehaviour);

void ExtraLifePerkBehaviour::Describe(Type<ExtraLifePerkBehaviour>& type)
{
    type.Field("effectOnDeath", &ExtraLifePerkBehaviour::effectOnDeath);
    type.Field("effectDelay", &ExtraLifePerkBehaviour::effectDelay);
    type.Field("wakeUpDelay", &ExtraLifePerkBehaviour::wakeUpDelay);
    type.Field("startPos", &ExtraLifePerkBehaviour::startPos);
    type.Field("effectShift", &ExtraLifePerkBehaviour::effectShift);
}

void ExtraLifePerkBehaviour::Setup(Ref<ParticleSystem> effect, float effectSeconds, float wakeUpSeconds)
{
    effectOnDeath = effect;
    effectDelay = effectSeconds;
    wakeUpDelay = wakeUpSeconds;
    // The place is taken when Setup() runs, so it must run while the hero still stands at his
    // start. His height is dropped to 0.
    startPos = WithY(GameConnector::Player()->GetTransform().Position(), 0);
    const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats();
    stats->EventDeath.Add(this, &ExtraLifePerkBehaviour::OnDeath);
    stats->SetWillRevive(true);
}

void ExtraLifePerkBehaviour::OnDeath()
{
    const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats();
    // The flag is lowered below, so a second death ends here.
    if (!stats->WillRevive()) {
        return;
    }
    // On the disk by the frame's end, so that closing the app upon the revive does not bring the life back.
    PlayerInventory::Instance()->SetAsRevived();
    stats->SetWillRevive(false);

    const Ref<CameraController2> camera = CameraController2::Instance();
    // Read now, before the second timer changes it, so that the third can restore it exactly.
    const float smoothing = camera->SmoothSpeed();
    // The body's place is read when the timer fires, not at the death, so the effect appears where
    // he lies by then. The callbacks hold copies and never touch this component.
    SingletonTimer::AddTimer(effectDelay, [effect = effectOnDeath, shift = effectShift] {
        const Vec3 body = GameConnector::GetPlayerSkinHost()->RootBone()->GetTransform().Position();
        Instantiate(effect, {.position = body + shift})->Play();
    });
    SingletonTimer::AddTimer(wakeUpDelay, [camera, smoothing, start = startPos] {
        camera->SetSmoothSpeed(smoothing * kCatchUpSmoothing);
        GameConnector::Player()->GetTransform().SetPosition(start);
        GameConnector::PlayerStats()->Revive();
    });
    // All three delays count from the death. With a `wakeUpDelay` of 3 and a smoothing of 2, the
    // smoothing becomes 24 at 3 seconds and 2 again at 4.
    SingletonTimer::AddTimer(wakeUpDelay + kCatchUpSeconds, [camera, smoothing] { camera->SetSmoothSpeed(smoothing); });
}

}  // namespace nightjar
