/*
 * Describes the skin catalogue to the content system and holds the rule that an authored catalogue
 * is tested by. The records nest, with a category holding pages and a page holding skins, and
 * CustomizeSettings::Describe attaches Check to the type as its rule. Check walks that nesting
 * from the outside in, adding a complaint for whatever breaks a limit and carrying on, so one pass
 * can report several mistakes.
 */
#include "meta/customize/customize_settings.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "units/skins/skin_object.h"

#include <fmt/format.h>

#include <set>

namespace nightjar {

NIGHTJAR_CLASS(CustomizeSettings);

void CustomizeSkin::Describe(Type<CustomizeSkin>& type)
{
    type.Field("spr", &CustomizeSkin::spr).Required();
    type.Field("prefsIndex", &CustomizeSkin::prefsIndex);
    type.Field("skinObject", &CustomizeSkin::skinObject);
}

void CustomizeSkinsType::Describe(Type<CustomizeSkinsType>& type)
{
    type.Field("type", &CustomizeSkinsType::type);
    type.Field("letters", &CustomizeSkinsType::letters);
    type.Field("skins", &CustomizeSkinsType::skins).Required();
}

void CustomizeSkins::Describe(Type<CustomizeSkins>& type)
{
    type.Field("name", &CustomizeSkins::name).Required();
    type.Field("types", &CustomizeSkins::types).Required();
}

void CustomizeSettings::Describe(Type<CustomizeSettings>& type)
{
    type.Field("customizeSkins", &CustomizeSettings::customizeSkins).Required();
    type.Field("bgColor", &CustomizeSettings::bgColor);
    type.Field("labelSprites", &CustomizeSettings::labelSprites).Required();
    type.Field("labelTexts", &CustomizeSettings::labelTexts).Required();
    type.Field("activeBtnSpr", &CustomizeSettings::activeBtnSpr).Required();
    type.Field("unactiveBtnSpr", &CustomizeSettings::unactiveBtnSpr).Required();
    type.Field("lockedBtnSpr", &CustomizeSettings::lockedBtnSpr).Required();
    type.Rule(&CustomizeSettings::Check);
}

void CustomizeSettings::Check(Complaints& complaints) const
{
    // CustomizeNode sizes an array by the same constant, so the limit and that storage grow
    // together.
    if (customizeSkins.empty() || customizeSkins.Count() > kMostCategories) {
        complaints.push_back(fmt::format("there must be 1 to {} categories", kMostCategories));
    }
    // The 3 is the number of CustomizeSkinsTypes values, which index this list: LEGENDARY is 2,
    // the last entry. A fourth rarity means raising it here and for labelTexts.
    if (labelSprites.Count() != 3 || labelSprites.Contains(nullptr)) {
        complaints.emplace_back("every rarity needs its label sprite");
    }
    if (labelTexts.Count() != 3) {
        complaints.emplace_back("every rarity needs its label text");
    }
    for (const CustomizeSkins& category : customizeSkins) {
        // Skin 0 is what a category wears before anything is chosen, so it must be there to be shown as worn.
        std::set<int> numbers;
        for (const CustomizeSkinsType& page : category.types) {
            if (page.skins.empty() || page.skins.Count() > kMostSkinsOnAPage) {
                complaints.push_back(
                    fmt::format("a page of {} must hold 1 to {} skins", category.name.Key(), kMostSkinsOnAPage));
            }
            for (const CustomizeSkin& skin : page.skins) {
                // The set spans all pages of the category, so pages numbered 0, 1 and 1, 2 clash
                // on 1. A lone -1 passes the insertion and is caught by the second test.
                if (!numbers.insert(skin.prefsIndex).second || skin.prefsIndex < 0) {
                    complaints.push_back(
                        fmt::format("{} has skin {} twice, or below 0", category.name.Key(), skin.prefsIndex));
                }
            }
        }
        // A category without pages leaves the set empty too, yet gets this complaint once.
        if (category.types.empty() || !numbers.contains(0)) {
            complaints.push_back(fmt::format("{} needs a page and a skin 0", category.name.Key()));
        }
    }
}

}  // namespace nightjar
