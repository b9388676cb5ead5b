/*
 * Plays a gun's loading sound, its muzzle effect and shot sound, and stretches and fades its
 * trail. The trail's colour is read from trailSR1 and written to both sprites. OnStart saves the
 * authored alpha and hides the trail, so it has to run before DrawOwnTrail, which fades from that
 * alpha to zero.
 */
#include "player/weapons/skins/firearm_skin.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace nightjar {

namespace {

constexpr float kTrailShare = 0.95f;  // of the way to the target

}  // namespace

NIGHTJAR_CLASS(FirearmSkin);

void FirearmSkin::Describe(Type<FirearmSkin>& type)
{
    type.Extends<WeaponSkinX>();
    type.Field("animationStyleN", &FirearmSkin::animationStyleN).Required();
    type.Field("aimTransform", &FirearmSkin::aimTransform).Required();
    type.Field("shootPositionTransform", &FirearmSkin::shootPositionTransform).Required();
    type.Field("trail", &FirearmSkin::trail);
    type.Field("trailSR1", &FirearmSkin::trailSR1);
    type.Field("trailSR2", &FirearmSkin::trailSR2);
    type.Field("shootEffect", &FirearmSkin::shootEffect).Required();
    type.Field("trailLifetime", &FirearmSkin::trailLifetime);
    type.Field("audioPlaceLoad", &FirearmSkin::audioPlaceLoad);
    type.Field("audioPlaceShoot", &FirearmSkin::audioPlaceShoot);
    type.Rule(&FirearmSkin::CheckAuthoring);
}

void FirearmSkin::CheckAuthoring(Complaints& complaints) const
{
    // trailSR2 is optional, but on its own it is reported too.
    if ((trail || trailSR1 || trailSR2) && !HasTrail()) {
        complaints.emplace_back("a trail needs both trail and trailSR1");
    }
    if (!trail || !aimTransform || !shootPositionTransform) {
        return;
    }
    constexpr float kSlack = 0.01f;
    // DrawOwnTrail changes only the length, so place and direction must already be right here.
    // Between unit vectors, a distance of 0.01 is about 0.6 degrees.
    if (Distance(trail->Up(), aimTransform->Forward()) > kSlack ||
        Distance(trail->Position(), shootPositionTransform->Position()) > kSlack) {
        complaints.emplace_back("the trail must start at the muzzle, with its y along the barrel");
    }
}

void FirearmSkin::OnStart()
{
    if (trailSR1) {
        // Has to precede the next line, or the saved alpha would be 0 and no trail would show.
        alpha0 = GetTrailColor().a;
        SetTrailColor(GetTrailColor().WithAlpha(0));
    }
}

void FirearmSkin::OnPreAttack(Vec3 /*attackDir*/)
{
    PlaySound(audioPlaceLoad);
}

void FirearmSkin::ShowShot()
{
    shootEffect->Play();
    PlaySound(audioPlaceShoot);
}

Vec3 FirearmSkin::GetOwnShootPosition() const
{
    return shootPositionTransform->Position();
}

void FirearmSkin::DrawOwnTrail(Vec3 start, Vec3 end, bool animated)
{
    if (!HasTrail()) {
        return;
    }
    const float length = kTrailShare * Distance(start, end);
    // Dividing by the parent's scale turns a world length into a local one: a 10 unit shot under a
    // parent scaled by 2 gives 9.5 / 2 = 4.75.
    trail->SetLocalScale(WithY(trail->LocalScale(), length / trail->Parent()->Scale().y));
    // Otherwise the alpha stays as it was, which is 0 after OnStart until SetTrailColor or
    // AnimateTrail raises it.
    if (animated) {
        AnimateTrail(alpha0, 0, trailLifetime);
    }
}

Color FirearmSkin::GetTrailColor() const
{
    return trailSR1->GetColor();
}

void FirearmSkin::SetTrailColor(Color color)
{
    for (const Ref<SpriteRenderer>& sprite : {trailSR1, trailSR2}) {
        if (sprite) {
            sprite->SetColor(color);
        }
    }
}

void FirearmSkin::AnimateTrail(float alphaStart, float alphaEnd, float duration)
{
    for (const Ref<SpriteRenderer>& sprite : {trailSR1, trailSR2}) {
        if (sprite) {
            sprite->SetColor(sprite->GetColor().WithAlpha(alphaStart));
            // Without this, the fade of the previous shot would go on working against the new one.
            Tweens::Kill(sprite.Get());
            sprite->TweenAlpha(alphaEnd, duration);
        }
    }
}

}  // namespace nightjar
