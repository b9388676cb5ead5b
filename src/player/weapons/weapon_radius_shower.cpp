/*
 * Redraws the weapon's reach whenever the inventory announces a weapon or an upgrade. Both events
 * lead to SetWeapon, which asks HasCircle and then either rebuilds ring and fan from the weapon's
 * present reach or hides the ring. OnWake fetches the renderer that both outcomes use, so it has
 * to run before them. Entering the level's exit hides the ring as well.
 */
#include "player/weapons/weapon_radius_shower.h"

#include "engine/render/mesh_renderer.h"
#include "foundation/meshes/mesh_utils.h"
#include "levels/set_pieces/level_end_node.h"
#include "meta/items/player_inventory.h"
#include "meta/items/player_weapon.h"
#include "player/weapons/skins/melee_skin.h"
#include "player/weapons/weapon_gameplay_controller.h"
#include "services/config/remote_config_initter.h"
#include "units/perception/field_of_view.h"

namespace nightjar {

namespace {

constexpr float kUnitsPerMetre = 4;  // under the hero's root, which has a quarter of the world's scale
constexpr float kRingWidth = 0.5f;   // in those units
constexpr int kRingSides = 80;
constexpr float kFanReach = 1.1f;  // times the ring's
constexpr float kFullCircle = 360;

}  // namespace

NIGHTJAR_CLASS(WeaponRadiusShower);

void WeaponRadiusShower::Describe(Type<WeaponRadiusShower>& type)
{
    type.Field("_fov", &WeaponRadiusShower::_fov).Required();
    // UpdateWeaponRadius replaces the mesh on this renderer, so sharing the fan's would overwrite
    // the fan.
    type.Rule([](const WeaponRadiusShower& shower, Complaints& complaints) {
        const Ref<MeshRenderer> ring = shower.Get<MeshRenderer>();
        if (!ring || (shower._fov && shower._fov->ViewMeshFilter() == ring)) {
            complaints.emplace_back("the ring needs a MeshRenderer on its own object, apart from the fan's");
        }
    });
}

void WeaponRadiusShower::OnWake()
{
    _meshRenderer = Get<MeshRenderer>();
    PlayerInventory::EventWeaponAquired.Add(this, &WeaponRadiusShower::SetWeapon);
    PlayerInventory::EventUpgradeAquired.Add(this, [this](auto, Ref<PlayerWeapon> weapon) { SetWeapon(weapon); });
    if (const Ref<LevelEndNode> exit = LevelEndNode::Instance()) {
        exit->eventEnter.Add(this, &WeaponRadiusShower::DisableRadius);
    }
}

void WeaponRadiusShower::OnAfterFrame()
{
    GetTransform().SetRotation(Quat());
}

void WeaponRadiusShower::SetWeapon(Ref<PlayerWeapon> weapon)
{
    // A null weapon counts as having no circle, so its gameplay is not asked for a distance.
    if (HasCircle(weapon)) {
        UpdateWeaponRadius(weapon->MyWeaponGameplay()->GetDistance());
    } else {
        DisableRadius();
    }
}

bool WeaponRadiusShower::HasCircle(Ref<PlayerWeapon> weapon)
{
    if (!weapon) {
        return false;
    }
    const Ref<WeaponSkinX> skin = weapon->MyWeaponSkin();
    switch (RemoteConfigInitter::rangeCircleMode) {
    case RangeCircleMode::ForAll:
        return true;
    case RangeCircleMode::OnlyForRanged:
        // The opposite of its name, but remote configurations may count on that.
        return static_cast<bool>(skin.As<MeleeSkin>());
    default:
        return skin && skin->HasCircle();
    }
}

void WeaponRadiusShower::UpdateWeaponRadius(float radius)
{
    // Only the ring is converted to local units; the fan is given metres. A reach of 5 makes a
    // ring from 19.5 to 20 and a fan of 5.5. The width is taken inwards, so the outer edge marks
    // the reach itself.
    const float outer = radius * kUnitsPerMetre;
    _meshRenderer->SetEnabled(true);
    _meshRenderer->SetMeshData(MeshUtils::GetSimpleRing(outer - kRingWidth, outer, kRingSides));
    _fov->Init(radius * kFanReach, kFullCircle);
}

void WeaponRadiusShower::DisableRadius()
{
    _meshRenderer->SetEnabled(false);
}

}  // namespace nightjar
