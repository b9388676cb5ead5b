#pragma once

#include "units/enemies/shooting_mod_fsm.h"
#include "units/tuning/data_provider.h"

namespace nightjar {

class CharacterSkinHost;
class FieldOfView;
class Material;
class MeshRenderer;
class TargetingModFSM;

class ConeShootingModData : public ShootingModData {};

/// The base of the shooting modules that show their guard's vision cone on the floor.
class ConeShootingModFSM : public ShootingModFSM {
public:
    void ResetFieldOfView() override;
    /// Shows or hides the cone of a calm guard.
    void ConeActivate(bool value);

    bool ShowConeAgroed() const { return showConeAgroed; }
    void SetShowConeAgroed(bool show) { showConeAgroed = show; }

    static void Describe(Type<ConeShootingModFSM>& type);

    Ref<FieldOfView> cone;

protected:
    void OnWake() override;
    void OnStart() override;

    bool showCone = true;
    bool showConeAgroed = true;
    Ref<Material> calm;
    Ref<Material> aggro;
    Ref<CharacterSkinHost> skinHost;

    Ref<MeshRenderer> coneRenderer;
    Ref<TargetingModFSM> targeting;
};

}  // namespace nightjar
