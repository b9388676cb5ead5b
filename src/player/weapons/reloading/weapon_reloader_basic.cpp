/*
 * Flips the readiness flag and raises an event only when it really changes, so repeated calls are
 * silent.
 */
#include "player/weapons/reloading/weapon_reloader_basic.h"

namespace nightjar {

void WeaponReloaderBasic::StartReload()
{
    if (std::exchange(isReady, false)) {
        EventReloadStarted.Raise();
    }
}

void WeaponReloaderBasic::EndReload()
{
    if (!std::exchange(isReady, true)) {
        EventReloadEnded.Raise();
    }
}

}  // namespace nightjar
