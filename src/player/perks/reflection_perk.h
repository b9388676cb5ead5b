#pragma once

#include "engine/scene/layers.h"
#include "foundation/pools/pool.h"
#include "player/perks/player_perk.h"
#include "units/model/iunit.h"

namespace nightjar {

class IHittable;
class Projectile;
class PSWrapper;
class ReflectionText;
class SpriteRenderer;

/// Enemy fire comes back at the enemies. A hit-scan shot is answered by a strike from the hero towards the shooter's
/// side, which hits the best enemy there or flies off at a slant, breaking what it passes; a bullet is turned round,
/// sped up and sent at an enemy. Either way the hero takes no damage, and a word pops up over him.
class ReflectionPerk : public PlayerPerk {
public:
    static void Describe(Type<ReflectionPerk>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnPreDamage(HitType hitType, Ref<Component> source, float& damage);
    void StrikeBack(Ref<Component> source);
    void ReturnProjectile(Ref<Component> source);
    /// A direction in the ground plane, within half the search cone of `around` each way.
    Vec3 RandomReflectionDirection(Vec3 around) const;
    Ref<IHittable> FindNewTarget(Vec3 from, Vec3 direction, Ref<IHittable> avoided) const;
    void BreakAlong(Vec3 start, Vec3 end) const;
    void DrawTrail(Vec3 start, Vec3 end, bool animated);
    void ReleaseText(Ref<ReflectionText> text);
    void CheckAuthoring(Complaints& complaints) const;

    float reflectionChance = 1;
    float projectileSpeedIncrease = 2;
    float chanceToReflectInOwnerProjectile = 0.2f;
    float chanceToReflectinOwnerInstant = 0;
    UnitRole newTargetsRole = UnitRole::None;
    LayerMask wallsMask;
    LayerMask propsMask;
    Ref<SpriteRenderer> trailSR1;
    Ref<SpriteRenderer> trailSR2;
    float trailLifetime = 0.25f;  // seconds
    Ref<Transform> trail;
    Ref<PSWrapper> reflectionEffect;
    Ref<ReflectionText> reflectionTextPrefab;
    float reflectionTextHeight = 11.8f;  // in the hero's own units
    float reflectionMaxAngle = 90;       // degrees
    float reflectionMaxDistance = 7;     // metres
    Pool<ReflectionText> reflectionTextPool;
    float alpha0 = 1;
};

}  // namespace nightjar
