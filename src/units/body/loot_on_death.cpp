/*
 * Makes an enemy's coins at the start, throws them at its death and then settles what becomes of
 * its key. CoinsFor turns an amount into a number of coins for both the making and the throwing,
 * so a changed multiplier affects both. The key goes to the hero, is left lying as a copy of
 * droppedKey, or is just switched off, depending on what the hero holds.
 */
#include "units/body/loot_on_death.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "levels/set_pieces/key_on_character.h"
#include "meta/pickups/coin_drop.h"
#include "meta/pickups/key_pickup.h"
#include "meta/pickups/money_drop.h"
#include "player/character/game_connector.h"
#include "units/body/damageable.h"

namespace nightjar {

NIGHTJAR_CLASS(LootOnDeath);

void LootOnDeath::Describe(Type<LootOnDeath>& type)
{
    type.Field("lootAmount", &LootOnDeath::lootAmount);
    type.Field("coinsMultiplier", &LootOnDeath::coinsMultiplier);
    type.Field("lootValueEveryN", &LootOnDeath::lootValueEveryN);
    type.Field("lootDropSpread", &LootOnDeath::lootDropSpread);
    type.Field("damageable", &LootOnDeath::damageable).Required();
    type.Field("lootTemplate", &LootOnDeath::lootTemplate).Required();
    type.Field("showKey", &LootOnDeath::showKey);
    type.Field("key", &LootOnDeath::key);
    type.Field("keyGlowEffect", &LootOnDeath::keyGlowEffect);
    type.Field("droppedKey", &LootOnDeath::droppedKey);
    type.Rule(&LootOnDeath::CheckAuthoring);
}

void LootOnDeath::CheckAuthoring(Complaints& complaints) const
{
    if (lootTemplate && !lootTemplate->Get<CoinDrop>()) {
        complaints.push_back("the loot needs a CoinDrop beside its RigidBody");
    }
    // LeaveKeyLying uses droppedKey without a test and relies on this rule.
    if (key && !droppedKey) {
        complaints.push_back("an enemy with a key needs a droppedKey, for a hero who already holds one");
    }
}

void LootOnDeath::OnStart()
{
    InstantiateCoins();
    damageable->EventDeath.Add(this, &LootOnDeath::OnDeath);
}

void LootOnDeath::OnDeath()
{
    DropMoney(lootAmount);
    DropLoot();
}

int LootOnDeath::CoinsFor(int amount) const
{
    // The fraction is dropped: an amount of 3 with a multiplier of 1.5 gives 4 coins, not 5.
    return TruncateToInt(coinsMultiplier * static_cast<float>(amount));
}

void LootOnDeath::InstantiateCoins()
{
    // Counting starts at the coins already waiting, so a repeated call adds only those that are
    // lacking and removes none.
    for (int index = lootCoins.Count(); index < CoinsFor(lootAmount); ++index) {
        const bool valued = IsValuedCoin(index, lootValueEveryN);
        lootCoins.push_back(MakeLootCoin(lootTemplate, GetTransform().Position(), GetTransform(), valued));
    }
}

void LootOnDeath::DropMoney(int amount)
{
    const int count = CoinsFor(amount);
    // The multiplier may have changed since the coins were made, and more may be due now.
    if (lootCoins.Count() != count) {
        InstantiateCoins();
    }
    // The top-up goes by lootAmount, not by the amount asked for. With 4 coins waiting, a call for
    // 10 at a multiplier of 1 still throws 4.
    for (int index = 0; index < std::min(count, lootCoins.Count()); ++index) {
        ThrowLootCoin(*lootCoins[index], lootDropSpread);
    }
    // Emptied so that no coin is thrown twice; a later call makes new ones first.
    lootCoins.clear();
}

void LootOnDeath::DropLoot()
{
    if (!key) {
        return;
    }
    if (keyGlowEffect) {
        keyGlowEffect->GetObject().SetActive(false);
    }
    const Ref<KeyOnCharacter> holder = GameConnector::PlayerKeyOnChar();
    if (!holder) {
        return;
    }
    if (!holder->HasKey()) {
        holder->TakeKey(key);
    } else if (holder->HoldsKeyObject()) {
        LeaveKeyLying();
    } else {
        // A key without an object opens every door already.
        key->SetActive(false);
    }
}

void LootOnDeath::LeaveKeyLying()
{
    key->SetActive(false);
    // The height comes from the template and not from the enemy: one that dies at (2, 1.3, 5)
    // leaves a key with a height of 0.4 at (2, 0.4, 5).
    const Vec3 fell = WithY(GetTransform().Position(), droppedKey->GetTransform().LocalPosition().y);
    Instantiate(droppedKey, {.position = fell});
}

}  // namespace nightjar
