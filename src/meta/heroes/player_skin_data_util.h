#pragma once

#include <string>
#include <string_view>

namespace nightjar {

class SkinObject;

/// Which body skins the player owns, and which he wears.
class PlayerSkinDataUtil {
public:
    static constexpr std::string_view PREF_SKIN_PREFIX = "G_Skin_";
    static constexpr std::string_view PREF_SKIN_SELECTED = "G_Skin_Selected";

    static bool HasSkin(const SkinObject& skinObject);
    static void SetSkinOwned(const SkinObject& skinObject, bool owned);
    static std::string GetSelectedSkin();
    static void SetSelectedSkin(std::string_view skinId);
};

}  // namespace nightjar
