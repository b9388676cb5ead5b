/*
 * Registers the fields of one stealth perk look, with both references marked as required;
 * IsCharacter is not, and starts as false.
 */
#include "devtools/marketing_stealth_perk_item_so.h"

#include "engine/content/type.h"
#include "engine/particles/particle_system.h"

namespace nightjar {

NIGHTJAR_CLASS(MarketingStealthPerkItemSO);

void MarketingStealthPerkItemSO::Describe(Type<MarketingStealthPerkItemSO>& type)
{
    type.Field("Template", &MarketingStealthPerkItemSO::Template).Required();
    type.Field("EffectTemplate", &MarketingStealthPerkItemSO::EffectTemplate).Required();
    type.Field("IsCharacter", &MarketingStealthPerkItemSO::IsCharacter);
}

}  // namespace nightjar
