#pragma once

#include <string_view>

namespace nightjar {

/// What the hero carries from level to level besides his items. It lives only in the save.
class PlayerInventoryStats {
public:
    static constexpr std::string_view PREF_HEALTH = "G_Health";
    static constexpr std::string_view PREF_ARMOR = "G_Armor";
    static constexpr std::string_view PREF_CHEATED = "G_Cheated";
    static constexpr std::string_view PREF_AMMO = "G_Ammo";
    static constexpr std::string_view PREF_REVIVE_USED = "G_Revived";

    struct Vitals {
        float health = 0;
        float armor = 0;
    };

    static void SaveHealth(float health, float armor);
    static Vitals GetHealth(float healthDefault, float armorDefault);

    /// Whether the one lethal hit that a run forgives has been taken.
    static void SaveCheatDeathMark(bool used);
    static bool GetCheatDeathMark();

    /// Whether the run's extra life is spent.
    static void SetAsRevived();
    static bool WasRevived();
    static void ClearRevived();

    static void SaveAmmo(int ammo);
    static int GetAmmo();

    static void ClearPrefs();
};

}  // namespace nightjar
