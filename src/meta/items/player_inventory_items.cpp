/*
 * Keeps the run's weapon, perks and upgrades as templates in keyed slots, and puts them into
 * effect on request. Init has to run first, since the perk and upgrade slots do not exist before
 * it. LoadItems then fills the slots from the save, and the Apply methods turn what they hold into
 * effects in the level. TakeItem stores a new item, applies it if asked to, and writes all the
 * slots back.
 */
#include "meta/items/player_inventory_items.h"

#include "engine/content/type.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_weapon.h"
#include "meta/items/player_weapon_upgrade.h"
#include "player/perks/player_perk.h"

namespace nightjar {

namespace {

// The index becomes part of the save key: ten perk slots get G_Inv_Perk_0 to G_Inv_Perk_9.
// Changing the prefix or the numbering would cut existing saves off from their slots.
template <class Slot>
List<Slot> NumberedSlots(std::string_view keyPrefix, int count)
{
    List<Slot> slots;
    for (int index = 0; index < count; ++index) {
        slots.emplace_back(std::string(keyPrefix) + std::to_string(index));
    }
    return slots;
}

template <class Slot>
List<Ref<PlayerItem>> ItemsIn(const List<Slot>& slots)
{
    List<Ref<PlayerItem>> items;
    for (const Slot& slot : slots) {
        if (slot.GetItem()) {
            items.push_back(slot.GetItem());
        }
    }
    return items;
}

// The pointer leads into the list itself, so it holds only until the list is rebuilt, as Init
// does.
template <class Slot>
Slot* FirstEmpty(List<Slot>& slots)
{
    const auto found = std::ranges::find_if(slots, [](const Slot& slot) { return !slot.GetItem(); });
    return found == slots.end() ? nullptr : &*found;
}

}  // namespace

void PlayerInventoryItems::Describe(Type<PlayerInventoryItems>& type)
{
    type.Field("itemsCollection", &PlayerInventoryItems::itemsCollection).Required();
    type.Field("defaultWeapon", &PlayerInventoryItems::defaultWeapon);
}

void PlayerInventoryItems::Init()
{
    // The weapon slot got its key when it was constructed, so it is just emptied, while the two
    // lists are built anew.
    weaponSlot.SetItem(nullptr);
    perksSlots = NumberedSlots<PlayerPerkSlot>(PREF_PERKS, MAX_PERK_SLOTS);
    upgradesSlots = NumberedSlots<PlayerWeaponUpgradeSlot>(PREF_UPGRADES, MAX_UPGRADE_SLOTS);
}

void PlayerInventoryItems::RunForAllSlots(const std::function<void(PlayerInventorySlot&)>& slotAction)
{
    slotAction(weaponSlot);
    std::ranges::for_each(perksSlots, slotAction);
    std::ranges::for_each(upgradesSlots, slotAction);
}

void PlayerInventoryItems::LoadItems()
{
    // The collection loads before the slots, because each slot looks its saved identifier up in
    // it.
    itemsCollection->Load();
    RunForAllSlots([this](PlayerInventorySlot& slot) { slot.Load(*itemsCollection); });
}

void PlayerInventoryItems::SaveItems()
{
    // Empty slots are written too, so an identifier saved earlier does not linger under the key of
    // a slot that holds nothing now.
    RunForAllSlots(&PlayerInventorySlot::SaveID);
    itemsCollection->Save();
}

void PlayerInventoryItems::ClearPrefs()
{
    // Every inventory has the same keys, so this needs none to be awake.
    PlayerInventoryItems blank;
    // Without Init the blank inventory would have no perk or upgrade slots, and only the weapon's
    // key would be deleted.
    blank.Init();
    blank.RunForAllSlots(&PlayerInventorySlot::ClearID);
}

void PlayerInventoryItems::Clear()
{
    // Empties both the slots and their saved identifiers. Live copies already in the level are not
    // touched.
    RunForAllSlots(&PlayerInventorySlot::Clear);
}

// A weapon always gets the one weapon slot, even if it is taken, and so replaces what is there.
// Perks and upgrades need a free slot: with ten perks held, an eleventh gets null, as does an item
// of another kind.
PlayerInventorySlot* PlayerInventoryItems::GetTargetSlot(Ref<PlayerItem> item)
{
    if (item.As<PlayerWeapon>()) {
        return &weaponSlot;
    }
    if (item.As<PlayerPerk>()) {
        return FirstEmpty(perksSlots);
    }
    if (item.As<PlayerWeaponUpgrade>()) {
        return FirstEmpty(upgradesSlots);
    }
    return nullptr;
}

void PlayerInventoryItems::TakeItem(Ref<PlayerItem> item, bool fullApply)
{
    PlayerInventorySlot* const slot = GetTargetSlot(item);
    if (fullApply) {
        // Bought runs even if no slot was found, and it may call TakeItem again:
        // PlayerWeaponToPerkUpgrade takes its perk this way. That inner call fills a perk slot, so
        // the upgrade slot chosen above is still free afterwards.
        item->Bought();
    }
    if (slot == &weaponSlot) {
        SetWeapon(item.As<PlayerWeapon>(), fullApply);
    } else if (slot) {
        if (fullApply) {
            ApplyItem(item);
        }
        slot->SetItem(item);
    }
    SaveItems();
}

void PlayerInventoryItems::SetWeapon(Ref<PlayerWeapon> weapon, bool withApply)
{
    weaponSlot.SetItem(weapon);
    if (withApply) {
        ApplyCurrentWeapon();
    }
}

void PlayerInventoryItems::SetDefaultWeapon(Ref<PlayerWeapon> newDefaultWeapon, bool withApply)
{
    defaultWeapon = newDefaultWeapon;
    // A weapon restored by LoadItems keeps its place. Nothing is saved here; a default weapon put
    // in the slot reaches the save with the next SaveItems.
    if (!weaponSlot.GetItem()) {
        SetWeapon(newDefaultWeapon, withApply);
    }
}

void PlayerInventoryItems::ApplyItem(Ref<PlayerItem> item) const
{
    item->Apply();
    // The event follows Apply, so listeners get the weapon with the upgrade already on it.
    if (const Ref<PlayerWeaponUpgrade> upgrade = item.As<PlayerWeaponUpgrade>()) {
        EventUpgradeAquired.Raise(upgrade, CurrentWeaponInstance());
    }
}

void PlayerInventoryItems::ApplyCurrentWeapon()
{
    // A template remembers a single copy. If the same weapon is applied again, the old copy must
    // go first, or Apply would overwrite the reference and leave that copy standing in the level.
    if (prevAppliedWeapon) {
        prevAppliedWeapon->ClearInstance();
    }
    const Ref<PlayerWeapon> weapon = CurrentWeapon();
    if (weapon) {
        weapon->Apply();
    }
    prevAppliedWeapon = weapon;
    EventWeaponAquired.Raise(CurrentWeaponInstance());
}

void PlayerInventoryItems::ApplyWeaponsWithUpgrades()
{
    // The weapon comes first, because an upgrade modifies the live copy and gives up with an error
    // when there is none. The new copy starts without upgrades, so all the held ones are applied
    // to it.
    ApplyCurrentWeapon();
    for (const Ref<PlayerItem>& upgrade : GetTakenUpgrades()) {
        ApplyItem(upgrade);
    }
}

void PlayerInventoryItems::ApplyPerks()
{
    // A perk has a copy already if it sits in two slots, or was bought in this level.
    for (const Ref<PlayerItem>& perk : GetTakenPerks()) {
        if (!perk.As<PlayerPerk>()->GetInstance()) {
            perk->Apply();
        }
    }
}

// Falls back to the default weapon while the slot is empty, so the result is null only if there is
// neither.
Ref<PlayerWeapon> PlayerInventoryItems::CurrentWeapon() const
{
    const Ref<PlayerWeapon> held = weaponSlot.GetItem().As<PlayerWeapon>();
    return held ? held : defaultWeapon;
}

Ref<PlayerWeapon> PlayerInventoryItems::CurrentWeaponInstance() const
{
    const Ref<PlayerWeapon> weapon = CurrentWeapon();
    return weapon ? weapon->GetInstance().As<PlayerWeapon>() : nullptr;
}

bool PlayerInventoryItems::HasWeaponUpgrade() const
{
    return !GetTakenUpgrades().empty();
}

bool PlayerInventoryItems::HasFreePerkSlots() const
{
    // With ten slots this holds for up to nine perks. Before Init there are no slots, and the
    // answer is false.
    return GetTakenPerks().Count() < perksSlots.Count();
}

List<Ref<PlayerItem>> PlayerInventoryItems::GetTakenItems() const
{
    List<Ref<PlayerItem>> taken;
    // Looks at the slot and not at CurrentWeapon, so a default weapon that merely stands in for an
    // empty slot is not listed.
    if (weaponSlot.GetItem()) {
        taken.push_back(weaponSlot.GetItem());
    }
    std::ranges::copy(GetTakenPerks(), std::back_inserter(taken));
    std::ranges::copy(GetTakenUpgrades(), std::back_inserter(taken));
    return taken;
}

List<Ref<PlayerItem>> PlayerInventoryItems::GetTakenPerks() const
{
    return ItemsIn(perksSlots);
}

List<Ref<PlayerItem>> PlayerInventoryItems::GetTakenUpgrades() const
{
    return ItemsIn(upgradesSlots);
}

Ref<PlayerPerk> PlayerInventoryItems::GetPerkInstance(const std::type_info& perkType) const
{
    for (const PlayerPerkSlot& slot : perksSlots) {
        const PlayerPerk* perk = slot.GetItem().As<PlayerPerk>().Get();
        // Since typeid is applied to the object, it gives the perk's actual class; a perk of a
        // class derived from the requested one does not match.
        if (perk && typeid(*perk) == perkType) {
            return perk->GetInstance().As<PlayerPerk>();
        }
    }
    return {};
}

}  // namespace nightjar
