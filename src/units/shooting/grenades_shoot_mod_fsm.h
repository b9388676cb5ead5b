#pragma once

#include "units/shooting/timed_cone_shooting_mod_fsm.h"

namespace nightjar {

class GrenadeBoss;

class GrenadesShootModData : public TimedConeShootingModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<GrenadesShootModData>& type);

    float damage = 3;        // of one blast, to each unit in it
    float grenadeSpeed = 3;  // metres a second along the arc
};

/// Throws grenades where he last saw his target, at the pace of a gun. Each due shot only starts the throw, whose
/// animation lets go of the grenade in his hand; half a shot's delay later the next one grows there. While he aims
/// his animations run so that a throw lasts one shot's delay.
class GrenadesShootModFSM : public TimedConeShootingModFSM {
public:
    void Act(float delta) override;
    void Interrupt() override;
    void Disable() override;
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<GrenadesShootModData>(row); }

    /// The throw animation's event, as the hand opens.
    void Throw();

    static void Describe(Type<GrenadesShootModFSM>& type);

protected:
    void OnStart() override;
    void Shoot() override {}

private:
    static constexpr float grenadeVisualSpawnTime = 1.5f;  // seconds with an empty hand before a grenade appears
    static constexpr float throwReferenceTime = 1.0f;      // seconds of the throw animation at speed 1
    static constexpr float growElasticity = 1.3f;
    static constexpr float growPeriod = 0.5f;  // seconds
    static constexpr float shrinkTime = 0.5f;

    void OnFrame() override;
    void SpawnGrenadeInHand();
    bool HoldsGrenade() const;
    void CheckAuthoring(Complaints& complaints) const;

    float grenadeSinkIntoGroundOffset = 0.3f;  // metres under the target where the arc ends
    Ref<GrenadeBoss> grenadeTemplate;
    Ref<Transform> aimPoint;  // his hand

    Ref<GrenadesShootModData> data;
    Ref<GrenadeBoss> grenade;   // in his hand until thrown, then in flight until the next is made
    bool interrupted = true;    // of its own: the timed shooter's is apart
    float speed0 = 1;           // of his animations before he aimed
    float autoSpawnPeriod = 0;  // seconds without a grenade
    Vec3 lastTargetPosition;
};

}  // namespace nightjar
