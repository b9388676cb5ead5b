#include "units/enemies/guard_test.h"
#include "units/shooting/grenade_boss.h"
#include "units/shooting/grenades_shoot_mod_fsm.h"

namespace nightjar {
namespace {

class GrenadesTest : public GuardTest {
protected:
    GrenadesShootModFSM& Thrower() { return *guard->shooting.As<GrenadesShootModFSM>(); }

    /// Grenades made and not yet thrown: those in his hand.
    static long Held()
    {
        return std::ranges::count_if(Scenes::FindAll<GrenadeBoss>(),
                                     [](const Ref<GrenadeBoss>& grenade) { return !grenade->Launched(); });
    }
};

TEST_F(GrenadesTest, AGrenadeGrowsInHisHandAndEachThrowEvenAQuickOneLeavesHimOne)
{
    Post("grenadier");
    EXPECT_EQ(Held(), 1);  // he has waited for one since the hall was loaded

    Thrower().Throw();
    EXPECT_EQ(Held(), 0);
    Thrower().Throw();  // before the next one has grown: he takes one at once and throws it too
    EXPECT_EQ(Held(), 0);
    RunFor(RowOf<GrenadesShootModData>(Thrower()).betweenShotsDelay);
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(Scenes::FindAll<GrenadeBoss>().size(), 3);
}

TEST_F(GrenadesTest, NoGrenadeGrowsInADeadHand)
{
    Post("grenadier");
    Thrower().Throw();
    guard->damageable->DoDamage(1, {}, {}, true);
    RunFor(RowOf<GrenadesShootModData>(Thrower()).betweenShotsDelay);
    EXPECT_EQ(Held(), 0);
}

}  // namespace
}  // namespace nightjar
