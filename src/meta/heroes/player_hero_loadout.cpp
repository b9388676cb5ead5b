/*
 * Gives the player the looks and items of his hero as the level's events arrive. The intro sets up
 * the selected hero with the saved items, a contract's start adds the items he gets without
 * buying, and the start of play applies the perks. A change of hero stores the old one's own
 * weapon, empties the inventory of what was his, and brings in the new one's things. The weapons
 * stored on the way are cleared for all playable heroes when a contract's last gameplay ends or a
 * level fails. The steps share the inventory and currentHero, so their order matters.
 */
#include "meta/heroes/player_hero_loadout.h"

#include "engine/scene/scenes.h"
#include "levels/flow/level_end_functions.h"
#include "levels/flow/level_flow_controller.h"
#include "levels/flow/level_start_functions.h"
#include "meta/heroes/hero_manager.h"
#include "meta/heroes/hero_so.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_inventory.h"
#include "meta/items/player_weapon.h"
#include "meta/items/player_weapon_upgrade.h"
#include "meta/shop/shop_items_pool.h"
#include "player/character/game_connector.h"
#include "player/visuals/player_color_changer.h"
#include "units/perception/noise_silencer.h"
#include "units/skins/player_skin_host.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(PlayerHeroLoadout);

void PlayerHeroLoadout::Describe(Type<PlayerHeroLoadout>& type)
{
    type.Field("flowController", &PlayerHeroLoadout::flowController).Required();
    type.Field("levelStartFunctions", &PlayerHeroLoadout::levelStartFunctions).Required();
    type.Field("levelEndFunctions", &PlayerHeroLoadout::levelEndFunctions).Required();
    type.Field("heroManager", &PlayerHeroLoadout::heroManager).Required();
    type.Field("inventory", &PlayerHeroLoadout::inventory).Required();
    type.Field("pool", &PlayerHeroLoadout::pool).Required();
    type.Field("itemsCollection", &PlayerHeroLoadout::itemsCollection).Required();
    type.Rule(&PlayerHeroLoadout::CheckAuthoring);
}

/// A hero's default weapon comes with him and has no upgrade. In the catalogue it would be on offer, and a shop that
/// offers weapons only to a hero whose weapon has no upgrade would never do so again.
void PlayerHeroLoadout::CheckAuthoring(Complaints& complaints) const
{
    // The rule is also run on an asset whose required fields may still be empty, and it needs both
    // of these.
    if (!heroManager || !itemsCollection) {
        return;
    }
    for (const Ref<HeroSO>& hero : heroManager->GetPlayableHeroes()) {
        // Both skins are looked at, because CurrentSkin goes from one to the other at ten stars
        // and either weapon can become the default.
        for (const HeroSkin* skin : {&hero->PlainSkin(), &hero->MasterSkin()}) {
            const Ref<PlayerWeapon> weapon = skin->DefaultWeapon();
            // The lookup is by identifier, but the match is on the item itself. A skin with no
            // default weapon passes.
            if (weapon && itemsCollection->GetWeaponById(weapon->ID()) == weapon) {
                complaints.push_back(fmt::format("'{}', a default weapon of {}, must stay out of the catalogue",
                                                 weapon->ID(), hero->HeroID()));
            }
        }
    }
}

void PlayerHeroLoadout::OnWake()
{
    playerColorChanger = Scenes::Find<PlayerColorChanger>();
    NoiseSilencer::silentKilling = false;  // a perk of the last level may have set it

    flowController->EventIntroStarted.Add(this, [this] { InitHero(heroManager->GetSelectedHero()); });
    flowController->EventGameplayStarted.Add(this, &PlayerHeroLoadout::ApplyNonWeapons);
    levelStartFunctions->EventContractGameplayStarted.Add(
        this, [this] { SetAutoItems(*heroManager->GetSelectedHero(), false); });
    // The event also passes the hero who is leaving, but ChangeHero takes him from currentHero.
    heroManager->EventHeroChanged.Add(this, [this](Ref<HeroSO> heroNow, Ref<HeroSO>) { ChangeHero(heroNow); });
    levelEndFunctions->EventContractLastGameplayEnded.Add(this, &PlayerHeroLoadout::ClearAllHeroUnlockedWeapons);
    flowController->EventLevelFailed.Add(this, &PlayerHeroLoadout::ClearAllHeroUnlockedWeapons);
}

// This must run before the first ChangeHero, which reads currentHero. The weapons are applied
// last, once both the saved items and the default weapon are in the inventory.
void PlayerHeroLoadout::InitHero(Ref<HeroSO> initialHero)
{
    const HeroSkin& skin = initialHero->CurrentSkin();
    skin.SetWithoutWeapon(GameConnector::GetPlayerSkinHost());
    inventory->LoadItems();
    inventory->SetDefaultWeapon(skin.DefaultWeapon(), false);
    inventory->ApplyWeaponsWithUpgrades();
    currentHero = initialHero;
}

void PlayerHeroLoadout::ChangeHero(Ref<HeroSO> newHero)
{
    const HeroSkin& skin = newHero->CurrentSkin();
    skin.SetWithoutWeapon(GameConnector::GetPlayerSkinHost());

    // The weapon has to be stored before the drop, which empties the inventory that it is read
    // from.
    StoreOwnWeapon(*currentHero);
    DropHeroSpecificItems();
    SetAutoItems(*newHero, false);
    inventory->SetDefaultWeapon(skin.DefaultWeapon(), false);
    // This comes after the drop, which would throw a hero's own weapon out again, and before the
    // weapons are applied, so that the stored one is among them.
    TryLoadStoredWeapon(*newHero);
    inventory->ApplyWeaponsWithUpgrades();
    newHero->ClearWeaponUnlocked();

    playerColorChanger->RefreshColor();
    currentHero = newHero;
}

void PlayerHeroLoadout::StoreOwnWeapon(const HeroSO& hero) const
{
    const Ref<PlayerWeapon> weapon = inventory->CurrentWeapon();
    // A weapon that is not one of his own from the shop is not stored; whether it stays is left to
    // DropHeroSpecificItems.
    if (hero.GetShopGivenItems().Contains(weapon)) {
        hero.StoreItem(weapon, inventory->HasWeaponUpgrade());
    }
}

// Empties the inventory, then takes back what the pool lists when its second argument is empty.
// With a perk from that list and a bow that is not on it, the perk returns and the bow is gone.
// The taken items are copied first, since ClearItems would leave nothing to go through.
void PlayerHeroLoadout::DropHeroSpecificItems() const
{
    const List<Ref<PlayerItem>> forEveryone = pool->GetAllAvailableItems(*itemsCollection, {});
    const List<Ref<PlayerItem>> taken = inventory->GetTakenItems();
    inventory->ClearItems();
    for (const Ref<PlayerItem>& item : taken) {
        if (forEveryone.Contains(item)) {
            inventory->TakeItem(item, false);
        }
    }
}

// Returns false if nothing was stored for him. ChangeHero does not look at the result: the default
// weapon that it set just before then stands.
bool PlayerHeroLoadout::TryLoadStoredWeapon(const HeroSO& hero) const
{
    const Ref<PlayerWeapon> weapon = hero.GetStoredItem().As<PlayerWeapon>();
    if (!weapon) {
        return false;
    }
    inventory->TakeItem(weapon, false);
    // What is stored about the upgrade is a yes or no, so the upgrade itself comes from the
    // collection's list for this weapon.
    if (hero.isStoredItemUpgraded()) {
        inventory->TakeItem(itemsCollection->GetWeaponUpgrade(weapon), false);
    }
    return true;
}

void PlayerHeroLoadout::SetAutoItems(const HeroSO& hero, bool withBought) const
{
    // A look at the hero menu before a contract's first level has given them already; twice over, they would fill
    // the perk slots, and a perk bought later in the contract would find none.
    const List<Ref<PlayerItem>> held = inventory->GetTakenItems();
    for (const Ref<PlayerItem>& item : hero.GetAutoGivenItems()) {
        if (!held.Contains(item)) {
            inventory->TakeItem(item, withBought);
        }
    }
}

void PlayerHeroLoadout::ApplyNonWeapons()
{
    // The start of play can be announced more than once to the same component; the flag keeps the
    // perks from being applied again.
    if (!nonWeaponsApplied) {
        inventory->ApplyPerks();
        nonWeaponsApplied = true;
    }
}

void PlayerHeroLoadout::ClearAllHeroUnlockedWeapons() const
{
    // The selected hero is not enough here, since each change of hero may have stored a weapon for
    // the one who was left.
    std::ranges::for_each(heroManager->GetPlayableHeroes(), &HeroSO::ClearWeaponUnlocked);
}

}  // namespace nightjar
