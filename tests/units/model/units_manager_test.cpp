/*
 * Checks that the units manager finds living units by role mask and squared distance, and lets go
 * of a unit when its death event is raised. Plain units on the x axis keep the distances easy to
 * follow.
 */
#include "units/model/units_manager.h"

#include "support/game_test.h"

namespace nightjar {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PlainUnit : Tracked, IUnit {
    PlainUnit(UnitRole role, float x, float reducement = 1) : role(role), x(x), reducement(reducement) {}

    Vec3 Position() const override { return {x, 0, 0}; }
    Vec3 Velocity() const override { return {}; }
    UnitRole Role() const override { return role; }
    Ref<Transform> HitBone() const override { return nullptr; }
    float VisionReducement() const override { return reducement; }
    void GetHit(HitType, Ref<Component>, float, Vec3) override {}

    UnitRole role;
    float x;
    float reducement;
};

using UnitsManagerTest = GameTest;

TEST_F(UnitsManagerTest, FindsTheLivingByRoleAndByHowFarEachIsSeen)
{
    LoadObjects("Units: {components: {UnitsManager: {}}}");
    const Ref<UnitsManager> units = UnitsManager::Instance();
    PlainUnit guard(UnitRole::Terrorist, 9);
    PlainUnit hidden(UnitRole::None, 1);
    PlainUnit farHostage(UnitRole::Hostage, 8, 0.85f);
    PlainUnit hostage(UnitRole::Hostage, 7, 0.85f);
    // Guard is added twice, yet must be listed once and leave no handler behind after one death.
    for (PlainUnit* unit : {&guard, &hidden, &farHostage, &hostage, &guard}) {
        units->AddUnit(unit);
    }
    const auto within9 = [&](UnitRole mask) { return units->GetUnitsByRoleAndSqrDistance(mask, {}, 81); };

    // At 9 m guard is still in, so the limit is inclusive. A reducement of 0.85 shortens the reach
    // from 9 to 7.65 m, which keeps the hostage at 7 and drops the one at 8.
    EXPECT_THAT(within9(UnitRole::Hostage | UnitRole::Terrorist), ElementsAre(&guard, &hostage));
    EXPECT_THAT(within9(UnitRole::Player), IsEmpty());

    guard.EventDeath.Raise(&guard);
    EXPECT_FALSE(units->Contains(&guard));
    EXPECT_FALSE(guard.EventDeath.HasHandlers());
    units->RemoveUnit(&guard);
    EXPECT_TRUE(units->Contains(&hostage));
}

}  // namespace

}  // namespace nightjar
