/*
 * Lays one puddle for each call of Spawn, turned along the trail's direction and loaded with the
 * spray's modifier. The modifier is asked for at each spawn, so a puddle gets what the spray gives
 * at that moment.
 */
#include "units/bosses/boss_toxic_trail.h"

#include "engine/scene/object.h"
#include "player/health/character_modifier.h"
#include "units/bosses/toxic_zone.h"
#include "units/shooting/spray_shoot_mod_fsm.h"

namespace nightjar {

NIGHTJAR_CLASS(BossToxicTrail);

void BossToxicTrail::Describe(Type<BossToxicTrail>& type)
{
    type.Extends<UnitTrail>();
    type.Field("toxicSpotTemplate", &BossToxicTrail::toxicSpotTemplate).Required();
    type.Field("toxicShootMod", &BossToxicTrail::toxicShootMod).Required();
    type.Rule([](const BossToxicTrail& trail, Complaints& complaints) {
        if (trail.toxicSpotTemplate && !trail.toxicSpotTemplate->Get<ToxicZone>()) {
            complaints.push_back("toxicSpotTemplate needs a ToxicZone");
        }
    });
}

void BossToxicTrail::Spawn(Vec3 /*position*/, Vec3 direction)
{
    // The puddle goes where this object stands, and the position passed in is not used.
    const Ref<Object> spot =
        Instantiate(toxicSpotTemplate, {.position = GetTransform().Position(), .rotation = Quat()});
    spot->GetTransform().SetForward(direction);
    // The ToxicZone is used untested: the rule in Describe demands one on the template.
    spot->Get<ToxicZone>()->SetAppliedModifier(toxicShootMod->SprayModifier());
}

}  // namespace nightjar
