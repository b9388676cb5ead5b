/*
 * Keeps the owned skins as one number for each skin, and the worn skin as a text, in the
 * preferences.
 */
#include "meta/heroes/player_skin_data_util.h"

#include "engine/prefs/preferences.h"
#include "units/skins/skin_object.h"

namespace nightjar {

namespace {

// The prefix and the identifier "Selected" would give the very key that holds the worn skin, so no
// skin may be called that.
std::string OwnershipKey(const SkinObject& skinObject)
{
    return std::string(PlayerSkinDataUtil::PREF_SKIN_PREFIX) + skinObject.SkinId();
}

}  // namespace

bool PlayerSkinDataUtil::HasSkin(const SkinObject& skinObject)
{
    return Preferences::GetInt(OwnershipKey(skinObject)) == 1;
}

void PlayerSkinDataUtil::SetSkinOwned(const SkinObject& skinObject, bool owned)
{
    Preferences::SetInt(OwnershipKey(skinObject), owned ? 1 : 0);
}

std::string PlayerSkinDataUtil::GetSelectedSkin()
{
    // Until a skin has been selected, the default outfit is the answer.
    return Preferences::GetText(PREF_SKIN_SELECTED, "outfit_default");
}

void PlayerSkinDataUtil::SetSelectedSkin(std::string_view skinId)
{
    Preferences::SetText(PREF_SKIN_SELECTED, skinId);
}

}  // namespace nightjar
