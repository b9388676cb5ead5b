/*
 * Reads and writes the hero's health, armor, ammo and run marks straight in the preferences.
 * Nothing is cached, so a value is current as soon as it is set, and the methods need no object.
 */
#include "meta/items/player_inventory_stats.h"

#include "engine/prefs/preferences.h"

namespace nightjar {

void PlayerInventoryStats::SaveHealth(float health, float armor)
{
    Preferences::SetFloat(PREF_HEALTH, health);
    Preferences::SetFloat(PREF_ARMOR, armor);
}

PlayerInventoryStats::Vitals PlayerInventoryStats::GetHealth(float healthDefault, float armorDefault)
{
    // The caller supplies the defaults, one for each value, to be used where nothing has been
    // saved.
    return {.health = Preferences::GetFloat(PREF_HEALTH, healthDefault),
            .armor = Preferences::GetFloat(PREF_ARMOR, armorDefault)};
}

void PlayerInventoryStats::SaveCheatDeathMark(bool used)
{
    Preferences::SetInt(PREF_CHEATED, used ? 1 : 0);
}

bool PlayerInventoryStats::GetCheatDeathMark()
{
    // Only a stored 1 counts as used.
    return Preferences::GetInt(PREF_CHEATED) == 1;
}

void PlayerInventoryStats::SetAsRevived()
{
    Preferences::SetInt(PREF_REVIVE_USED, 1);
}

bool PlayerInventoryStats::WasRevived()
{
    return Preferences::GetInt(PREF_REVIVE_USED) == 1;
}

void PlayerInventoryStats::ClearRevived()
{
    Preferences::Delete(PREF_REVIVE_USED);
}

void PlayerInventoryStats::SaveAmmo(int ammo)
{
    Preferences::SetInt(PREF_AMMO, ammo);
}

int PlayerInventoryStats::GetAmmo()
{
    return Preferences::GetInt(PREF_AMMO);
}

void PlayerInventoryStats::ClearPrefs()
{
    // A key added to the class has to be listed here as well, or its value would carry over into
    // the next run.
    for (const std::string_view key : {PREF_HEALTH, PREF_CHEATED, PREF_ARMOR, PREF_AMMO, PREF_REVIVE_USED}) {
        Preferences::Delete(key);
    }
}

}  // namespace nightjar
