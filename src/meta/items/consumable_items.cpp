/*
 * Carries out the items that work at the moment of buying: health, armour and coins. Health and
 * armour go straight to the player's stats, and coins to the MoneyAdder. Each then shows a copy of
 * its effect on the hero through PutOnHero. The coins need a step before that, as Appear must draw
 * the amount that Bought pays.
 */
#include "meta/items/consumable_items.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "foundation/random/random_picks.h"
#include "meta/economy/money_adder.h"
#include "meta/economy/remote_numbers.h"
#include "meta/items/hero_effects.h"
#include "player/visuals/armor_glow_script.h"
#include "services/config/remote_config_initter.h"

namespace nightjar {

NIGHTJAR_CLASS(PlayerHealthItem);
NIGHTJAR_CLASS(PlayerArmorItem);
NIGHTJAR_CLASS(PlayerMoneyItem);

namespace {

constexpr float kHealEffectHeight = 1.5f;
constexpr float kEffectHeight = 0.8f;

}  // namespace

void PlayerHealthItem::Describe(Type<PlayerHealthItem>& type)
{
    type.Extends<PlayerItem>();
    type.Field("healthGain", &PlayerHealthItem::healthGain).Required();
    type.Field("effect", &PlayerHealthItem::effect).Required();
}

void PlayerHealthItem::Bought()
{
    GameConnector::PlayerStats()->AddHealthArmor(healthGain, 0);
    PutOnHero(effect, kHealEffectHeight)->Play();
}

void PlayerArmorItem::Describe(Type<PlayerArmorItem>& type)
{
    type.Extends<PlayerItem>();
    type.Field("armorGain", &PlayerArmorItem::armorGain).Required();
    type.Field("effect", &PlayerArmorItem::effect).Required();
}

void PlayerArmorItem::Bought()
{
    GameConnector::PlayerStats()->AddHealthArmor(0, armorGain);
    const Ref<ArmorGlowScript> glow = PutOnHero(effect, kEffectHeight);
    // PutOnHero sets the position and scale but not the rotation, so the copy is given that of the
    // original before it starts to glow.
    glow->GetTransform().SetRotation(effect->GetTransform().Rotation());
    glow->Activate();
}

void PlayerMoneyItem::Describe(Type<PlayerMoneyItem>& type)
{
    type.Extends<PlayerItem>();
    type.Field("possibleMoney", &PlayerMoneyItem::possibleMoney).Required();
    type.Field("effect", &PlayerMoneyItem::effect).Required();
    type.Field("newSpriteIcon", &PlayerMoneyItem::newSpriteIcon).Required();
    type.Field("textIcon", &PlayerMoneyItem::textIcon).Required();
}

// With possible amounts of 50 and 100, one of them becomes the money that the card shows and
// Bought later adds. Without this call the amount stays 0. Calling it again draws anew.
void PlayerMoneyItem::Appear()
{
    if (!moneyAmountInitted) {
        LoadMoneyAmounts();
    }
    money = FrameworkExtensions::Random(possibleMoney);
}

void PlayerMoneyItem::LoadMoneyAmounts()
{
    // The flag lets the remote amounts replace the authored ones once for each loaded item, and
    // later draws use the list as it then stands.
    moneyAmountInitted = true;
    ReplaceByRemoteNumbers(possibleMoney, RemoteConfigInitter::itemMoneyAmounts);
}

void PlayerMoneyItem::Bought()
{
    PutOnHero(effect, kEffectHeight)->Play();
    MoneyAdder::Instance()->AddGold(money, "shop_money", MoneyAdder::kCoins);
}

}  // namespace nightjar
