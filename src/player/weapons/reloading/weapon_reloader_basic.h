#pragma once

#include "player/weapons/reloading/iweapon_reloader.h"

namespace nightjar {

/// Keeps the readiness and announces its changes. The kinds below it say when.
class WeaponReloaderBasic : public IWeaponReloader {
public:
    void Init(IWeaponAttacker&) override {}
    bool IsReady() const final { return isReady; }
    void StartReload() override;

protected:
    void EndReload();

    bool isReady = false;
};

}  // namespace nightjar
