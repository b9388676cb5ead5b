/*
 * Adds a visible arrow to the firearm skin: the enemies' pre-hit event starts its draw after a
 * delay, and the shot hides it.
 */
#include "player/weapons/skins/bow_skin.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "units/model/enemy_collection.h"

namespace nightjar {

NIGHTJAR_CLASS(BowSkin);

void BowSkin::Describe(Type<BowSkin>& type)
{
    type.Extends<FirearmSkin>();
    type.Field("fakeArrow", &BowSkin::fakeArrow).Required();
    type.Field("arrowStartDelay", &BowSkin::arrowStartDelay);
    type.Field("arrowMoveDepth", &BowSkin::arrowMoveDepth);
    type.Field("arrowMoveDuration", &BowSkin::arrowMoveDuration);
}

void BowSkin::OnStart()
{
    // Taken before any draw can move the arrow, as each draw starts from this depth.
    z0 = fakeArrow->LocalPosition().z;
    FirearmSkin::OnStart();
    if (const Ref<EnemyCollection> enemies = EnemyCollection::Instance()) {
        enemies->EventPreHit.Add(this, [this] { ArrowStart(); });
    }
}

void BowSkin::ShowShot()
{
    ArrowEnd();
    FirearmSkin::ShowShot();
}

void BowSkin::ArrowStart()
{
    After(arrowStartDelay, [this] {
        fakeArrow->GetObject().SetActive(true);
        // A tween left from the last draw would pull against the reset below.
        Tweens::Kill(fakeArrow.Get());
        fakeArrow->SetLocalPosition(WithZ(fakeArrow->LocalPosition(), z0));
        // With z0 at 0.2 and a depth of -0.5, the arrow ends at -0.3.
        fakeArrow->TweenLocalZ(z0 + arrowMoveDepth, arrowMoveDuration);
    });
}

void BowSkin::ArrowEnd()
{
    fakeArrow->GetObject().SetActive(false);
}

}  // namespace nightjar
