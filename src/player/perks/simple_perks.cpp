/*
 * Applies each perk's effect once, in OnStart, by changing state that belongs to other systems:
 * the money coefficient, the hero's base speed, the noise flags, the key and the enemies'
 * ragdolls. The perks share no state with each other. The two that scale a number also report
 * their gain as a percentage through PercentGained.
 */
#include "player/perks/simple_perks.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "foundation/logging/dlog.h"
#include "levels/set_pieces/key_on_character.h"
#include "meta/economy/money_adder.h"
#include "meta/pickups/key_pickup.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "units/body/enemy_ragdoll.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/perception/noise_silencer.h"

namespace nightjar {

NIGHTJAR_CLASS(AdditionalMoneyPerk);
NIGHTJAR_CLASS(SpeedUpPerk);
NIGHTJAR_CLASS(SilencePerk);
NIGHTJAR_CLASS(HackPerk);
NIGHTJAR_CLASS(HideBodiesPerk);

namespace {

// Turns a factor into the gain over 1, in whole percent: 1.1 gives "10", 1.25 gives "25", and a
// factor below 1 gives a negative number, so 0.9 gives "-10". No percent sign is added.
std::string PercentGained(float factor)
{
    return std::to_string(RoundToInt(factor * 100) - 100);
}

}  // namespace

void AdditionalMoneyPerk::Describe(Type<AdditionalMoneyPerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("moneyIncreaseCoefficient", &AdditionalMoneyPerk::moneyIncreaseCoefficient);
}

std::string AdditionalMoneyPerk::GetPerkValue() const
{
    return PercentGained(moneyIncreaseCoefficient);
}

void AdditionalMoneyPerk::OnStart()
{
    // Multiplied in rather than assigned, so a coefficient that is already there is kept: 1.5 with
    // the default 1.1 becomes 1.65.
    MoneyAdder::Instance()->moneyCoefficient *= moneyIncreaseCoefficient;
}

void SpeedUpPerk::Describe(Type<SpeedUpPerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("speedupK", &SpeedUpPerk::speedupK);
}

std::string SpeedUpPerk::GetPerkValue() const
{
    return PercentGained(speedupK);
}

void SpeedUpPerk::OnStart()
{
    DLog::Log("Speeding up!");
    Character& player = *GameConnector::Player();
    // Scales the base speed as it stands at this moment; a base of 4 becomes 5 with the default
    // 1.25.
    player.SetBaseForwardSpeed(player.BaseForwardSpeed() * speedupK);
}

void SilencePerk::OnStart()
{
    NoiseSilencer::silentWalking = true;
    NoiseSilencer::silentKilling = true;
}

// Clears the key pickups out of the loaded scenes, so that none is left to collect, and then hands
// the key over directly.
void HackPerk::OnStart()
{
    for (const Ref<KeyPickup>& key : Scenes::FindAll<KeyPickup>()) {
        Destroy(key->GetObject());
    }
    GameConnector::PlayerKeyOnChar()->TakeKeySilent();
}

void HideBodiesPerk::Describe(Type<HideBodiesPerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("hideBodiesEffect", &HideBodiesPerk::hideBodiesEffect).Required();
}

// Marks the enemies listed at this moment; nothing here watches for ones that join the collection
// later.
void HideBodiesPerk::OnStart()
{
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        // An enemy may be gone by the time the perk is bought, and a machine leaves no body.
        if (const Ref<EnemyRagdoll> ragdoll = enemy ? enemy->Get<EnemyRagdoll>() : nullptr) {
            ragdoll->SetHideBody(true);
            ragdoll->SetHideBodyEffect(hideBodiesEffect);
        }
    }
}

}  // namespace nightjar
