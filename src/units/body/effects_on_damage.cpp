/*
 * Listens to a Damageable and plays one particle effect for wounds and for death. OnWake decides
 * the way by looking for a PSWrapper: with one, the pool plays at the pivot's position; without
 * one, the placed effect itself is switched on and played.
 */
#include "units/body/effects_on_damage.h"

#include "engine/particles/particle_system.h"
#include "services/effects/ps_pool.h"
#include "units/body/damageable.h"

namespace nightjar {

namespace {

constexpr Vec3 kDeathSprayAngles{-167.637f, 110, -157};

}  // namespace

NIGHTJAR_CLASS(EffectsOnDamage);

void EffectsOnDamage::Describe(Type<EffectsOnDamage>& type)
{
    type.Field("damageable", &EffectsOnDamage::damageable).Required();
    type.Field("damageEffect", &EffectsOnDamage::damageEffect).Required();
}

void EffectsOnDamage::OnWake()
{
    damageEffect->GetObject().SetActive(false);
    bloodEffectPivot = damageEffect->GetTransform();
    poolableDamageEffect = damageEffect->Get<PSWrapper>();
    // Not at the start, which a component that is disabled from the outset would miss.
    damageable->EventDamage.Add(this, &EffectsOnDamage::OnDamage);
    damageable->EventDeath.Add(this, &EffectsOnDamage::OnDeath);
}

void EffectsOnDamage::OnDamage()
{
    // The subscription outlasts a disabling of the component, so the handler has to ask for
    // itself.
    if (!IsEnabled()) {
        return;
    }
    if (poolableDamageEffect) {
        PlayPooled(bloodEffectPivot->Rotation());
    } else {
        PlayInPlace();
    }
}

void EffectsOnDamage::OnDeath()
{
    if (!IsEnabled()) {
        return;
    }
    if (poolableDamageEffect) {
        PlayPooled(FromEuler(kDeathSprayAngles));
        return;
    }
    PlayInPlace();
    // Detached so that the spray no longer moves with the body. With no parent, the local scale of
    // 1 is also its size in the world.
    bloodEffectPivot->SetParent(nullptr);
    bloodEffectPivot->SetEuler(kDeathSprayAngles);
    bloodEffectPivot->SetLocalScale(1.0f);
}

void EffectsOnDamage::PlayPooled(Quat rotation)
{
    PSPool::Instance()->Play(poolableDamageEffect->Marker(), bloodEffectPivot->Position(), rotation);
}

void EffectsOnDamage::PlayInPlace()
{
    damageEffect->GetObject().SetActive(true);
    damageEffect->Play();
}

}  // namespace nightjar
