/*
 * Turns hits into coins and a walk, with no fighting in between. OnDamage asks LootOnDeath for a
 * payout and sets poopedGold to 0, which arms DropCoins; Cycle then lets coins fall until the run
 * is spent. Cycle replaces the inherited one outright, so the checks for targets and bodies made
 * there do not happen here.
 */
#include "units/enemies/gem_hoarder_fsm.h"

#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "units/body/loot_on_death.h"
#include "units/enemies/yaw.h"

namespace nightjar {

NIGHTJAR_CLASS(GemHoarderFSM);

void GemHoarderFSM::Describe(Type<GemHoarderFSM>& type)
{
    type.Extends<MultipleHealthJohnnyFSM>();
    type.Field("moneyDropOnHit", &GemHoarderFSM::moneyDropOnHit);
    type.Field("moneyPoopedOnRun", &GemHoarderFSM::moneyPoopedOnRun);
    type.Field("poopPeriod", &GemHoarderFSM::poopPeriod);
    type.Field("moneyTemplate", &GemHoarderFSM::moneyTemplate).Required();
    type.Field("poopedGold", &GemHoarderFSM::poopedGold);
    type.Field("nHit", &GemHoarderFSM::nHit);
    type.Field("look", &GemHoarderFSM::look);
    type.Rule([](const GemHoarderFSM& hoarder, Complaints& complaints) {
        if (!hoarder.Get<LootOnDeath>()) {
            complaints.push_back("a hoarder needs a LootOnDeath to throw his coins");
        }
        if (hoarder.poopPeriod <= 0) {
            complaints.push_back("poopPeriod must be above 0");
        }
    });
}

bool GemHoarderFSM::IncreaseTicksByPeriod(float tickPeriod, float tickTimer, int& tickN)
{
    // With a period of 0.5, a count of 0 is due at once, 1 just after 0.5 s and 2 just after 1 s.
    // One call counts one tick at most, so a backlog comes out one per call.
    if (tickTimer / tickPeriod > static_cast<float>(tickN)) {
        ++tickN;
        return true;
    }
    return false;
}

void GemHoarderFSM::OnStart()
{
    MultipleHealthJohnnyFSM::OnStart();
    lootOnDeath = Get<LootOnDeath>();
}

void GemHoarderFSM::OnDamage(float damage, Vec3 hitImpulse)
{
    MultipleHealthJohnnyFSM::OnDamage(damage, hitImpulse);
    // nHit starts at 1 and rises only afterwards, so with moneyDropOnHit at 1 three hits ask for
    // 1, 2 and 3.
    lootOnDeath->AdditionalMoneyDrop(nHit * moneyDropOnHit);
    poopedGold = 0;
    ++nHit;
}

void GemHoarderFSM::Cycle(float delta)
{
    // Comes before everything else, so the coin clock and the hit phase stand still while he faces
    // the hero.
    if (look) {
        const Vec3 toHero = GameConnector::Player()->GetTransform().Position() - Position();
        GetTransform().SetForward(Normalized(WithY(toHero, 0)));
        return;
    }
    DropCoins(delta);

    if (InHitPhase()) {
        if (phases->isFinished()) {
            // Leaves the hit phase first, because HearGuranteed ignores a call made during it.
            SwitchCurrent(hearing);
            HearGuranteed(Position() + GetTransform().Forward() * lookAheadOnHit);
        } else {
            phases->Act(delta);
        }
    } else if (Current() == moving) {
        moving->Act(delta);
    } else if (Current() == hearing) {
        Investigate(delta);
    }
}

void GemHoarderFSM::DropCoins(float delta)
{
    // With moneyPoopedOnRun at 3, coins fall at counts 0, 1, 2 and 3, and the run ends at 4.
    if (poopedGold == -1 || poopedGold > moneyPoopedOnRun) {
        return;
    }
    poopGoldTimer += delta;
    if (IncreaseTicksByPeriod(poopPeriod, poopGoldTimer, poopedGold)) {
        DropCoin();
    }
}

void GemHoarderFSM::DropCoin()
{
    const Transform& transform = GetTransform();
    const Vec3 scatter = WithY(Random::InsideUnitSphere(), 0) * coinScatter;
    const Vec3 position = WithY(transform.Position(), coinHeight) - transform.Forward() * coinBehind + scatter;
    Instantiate(moneyTemplate, {.position = position, .rotation = Yaw::Rotation(Random::Range(0.0f, 360.0f))});
}

}  // namespace nightjar
