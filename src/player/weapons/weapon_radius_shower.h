#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class FieldOfView;
class MeshRenderer;
class PlayerWeapon;

/// The ring on the floor that shows how far the hero's weapon reaches, with a faint fan inside it that walls cut short.
/// It is drawn when a weapon or an upgrade is announced, and does not follow later changes of the reach.
class WeaponRadiusShower : public Component {
public:
    void SetWeapon(Ref<PlayerWeapon> weapon);
    /// The remote configuration chooses which weapons have one.
    static bool HasCircle(Ref<PlayerWeapon> weapon);
    void UpdateWeaponRadius(float radius);
    /// Hides the ring but not the fan.
    void DisableRadius();

    static void Describe(Type<WeaponRadiusShower>& type);

private:
    void OnWake() override;
    void OnAfterFrame() override;

    Ref<MeshRenderer> _meshRenderer;
    Ref<FieldOfView> _fov;
};

}  // namespace nightjar
