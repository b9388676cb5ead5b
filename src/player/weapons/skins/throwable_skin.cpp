/*
 * Shrinks the weapon in the hand to nothing and grows it back during the reload.
 */
#include "player/weapons/skins/throwable_skin.h"

#include "engine/scene/object.h"

namespace nightjar {

namespace {

// Shares of the reload time.
constexpr float scaleDelayOnAttackK = 0.3f;
constexpr float scaleDurationOnAttackK = 0.3f;

}  // namespace

NIGHTJAR_CLASS(ThrowableSkin);

void ThrowableSkin::Describe(Type<ThrowableSkin>& type)
{
    type.Extends<WeaponSkinX>();
    type.Field("animationStyleN", &ThrowableSkin::animationStyleN).Required();
    type.Field("audioPlace", &ThrowableSkin::audioPlace);
}

void ThrowableSkin::SetAsEmpty()
{
    GetTransform().SetLocalScale(0);
}

void ThrowableSkin::Reload(float maxTimeToReload)
{
    // For a 2 s reload the growth waits 0.6 s and lasts 0.6 s, so it is complete at 1.2 s, well
    // inside the reload.
    GetTransform()
        .TweenScale(LocalScale(), scaleDurationOnAttackK * maxTimeToReload)
        .SetDelay(scaleDelayOnAttackK * maxTimeToReload)
        .SetEase(Ease::OutElastic);
}

}  // namespace nightjar
