#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "foundation/variables/references.h"

namespace nightjar {

class Animator;
class Character;
class CharacterSkinHost;
class EnemyFSM;
class PlayerWeapon;
class WeaponGameplayController;
class WeaponSkinX;

/// Makes the hero attack by himself. Each frame it asks his weapon for a target and starts an attack if one may start.
/// It also makes him crawl near an enemy, and hands the weapon's pull on to the steering.
class AttackerModule : public Component {
public:
    /// Whether he crawls near enemies.
    bool Crawling = true;

    void SetWeapon(Ref<PlayerWeapon> itemWeapon);
    void Disable() { SetEnabled(false); }
    /// The wind-up is over, so that another attack may start.
    void DoHit();

    static void Describe(Type<AttackerModule>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void CheckTarget(Ref<EnemyFSM> enemy);
    void StartAttack(Ref<EnemyFSM> enemy);
    void StopAttacks();

    float crawlRange = 0;  // metres
    Ref<Animator> animator;
    Vector2Reference magnetic;
    Ref<CharacterSkinHost> host;
    LayerMask wallsMask = LayerMask::Of(8) | LayerMask::Of(9) | LayerMask::Of(12) | LayerMask::Of(20);
    LayerMask glassMask = LayerMask::Of(15);

    LayerMask blockedMask;
    bool attacking = false;  // an attack has started, and its strike has not
    Ref<WeaponGameplayController> weapon;
    Ref<WeaponSkinX> weaponSkin;
    Ref<Character> _character;
    float speed0 = 1;  // the animator's speed outside a held wind-up
};

}  // namespace nightjar
