/*
 * Hands out the skins of a list in rotation and checks that the list and its starting position can
 * be used. The position lives in the asset, so callers that share the asset share one rotation.
 */
#include "devtools/marketing_imposter_skins.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(MarketingImposterSkins);

void MarketingImposterSkins::Describe(Type<MarketingImposterSkins>& type)
{
    type.Field("skins", &MarketingImposterSkins::skins);
    type.Field("skinN", &MarketingImposterSkins::skinN);
    type.Rule(&MarketingImposterSkins::Check);
}

void MarketingImposterSkins::Check(Complaints& complaints) const
{
    // GetSkinAndAdvance indexes with skinN and divides by the count without testing either, so
    // both conditions must hold before it is called.
    if (skins.Count() == 0) {
        complaints.emplace_back("skins needs at least one skin");
    } else if (skinN < 0 || skinN >= static_cast<int>(skins.Count())) {
        complaints.emplace_back("skinN must be a position in skins");
    }
}

const SkinChange& MarketingImposterSkins::GetSkinAndAdvance()
{
    const SkinChange& skin = *skins[skinN];
    // With three skins, position 2 moves to (2 + 1) % 3 = 0.
    skinN = (skinN + 1) % static_cast<int>(skins.Count());
    return skin;
}

}  // namespace nightjar
