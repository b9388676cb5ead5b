/*
 * Picks and keeps a target frame by frame. Without one it searches at intervals; a held one is
 * checked every frame and dropped once it leaves the cone or a wall hides it. Setup must supply
 * the row first, as the sight checks read their distance and angle from it.
 */
#include "units/targeting/cone_targeting_fsm.h"

#include "engine/math/ray.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "foundation/math/geometry.h"

namespace nightjar {
namespace {

constexpr float kSightHeight = 0.25f;  // low, so that a desk hides whoever is behind it

}  // namespace

NIGHTJAR_CLASS(ConeTargetingData);
NIGHTJAR_CLASS(ConeTargetingFSM);

void ConeTargetingData::Describe(Type<ConeTargetingData>& type)
{
    type.Extends<DataProvider>();
    type.Field("VisionDistance", &ConeTargetingData::VisionDistance);
    type.Field("VisionAng", &ConeTargetingData::VisionAng);
}

List<DataProvider::Column> ConeTargetingData::Columns()
{
    return {{"VisionDistance", &VisionDistance}, {"VisionAng", &VisionAng}};
}

void ConeTargetingFSM::Setup(Ref<IDataProvider> row)
{
    data = DataProvider::GetData<ConeTargetingData>(row, *this);
    initialized = static_cast<bool>(data);
}

void ConeTargetingFSM::OnFrame()
{
    if (!currentTarget) {
        TickTargetFind();
    } else if (!Trackable(currentTarget)) {
        currentTarget = nullptr;
    } else if (currentTarget->Role() != UnitRole::Player) {
        // While the target is someone else, the hero is looked for every frame, without the wait
        // between searches; if he is not in sight, the target stays.
        SetHigherRolePriority(UnitRole::Player);
    }
}

void ConeTargetingFSM::TickTargetFind()
{
    // The counter starts full, so the first search runs at once; two frames are then skipped,
    // giving searches on frames 1, 4 and 7 while nothing is found.
    if (ticksSinceLastRecalculation < maxTicksForTargetSearch) {
        ++ticksSinceLastRecalculation;
        return;
    }
    ticksSinceLastRecalculation = 0;
    currentTarget = GetNewTarget();
}

void ConeTargetingFSM::SetHigherRolePriority(UnitRole role)
{
    if (const Ref<IUnit> preferred = FirstOfRole(UnitsInSight(), role)) {
        currentTarget = preferred;
    }
}

Ref<IUnit> ConeTargetingFSM::GetNewTarget() const
{
    const List<Ref<IUnit>> seen = UnitsInSight();
    if (seen.empty()) {
        return {};
    }
    const Ref<IUnit> player = FirstOfRole(seen, UnitRole::Player);
    return player ? player : seen.front();
}

List<Ref<IUnit>> ConeTargetingFSM::UnitsInSight() const
{
    List<Ref<IUnit>> units = DetectNearestTargets(GetTransform().Position(), data->VisionDistance);
    // Erasing keeps the nearest-first order, on which GetNewTarget relies when it takes the front.
    std::erase_if(units, [this](const Ref<IUnit>& unit) { return !InShootRange(unit->Position()); });
    return units;
}

bool ConeTargetingFSM::Trackable(Ref<IUnit> unit) const
{
    return IsTargetable(unit) && InShootRange(unit->Position());
}

bool ConeTargetingFSM::InShootRange(Vec3 position) const
{
    const Transform& transform = GetTransform();
    const Vec3 offset = position - transform.Position();
    if (!Helper::InConeXZ(offset, data->VisionDistance, data->VisionAng, transform.Forward())) {
        return false;
    }
    // The angle from the vertical becomes a height above the horizontal: 1 metre up at 1 metre
    // away gives 45, which is over 40. A target below gives a negative value and passes.
    if (const float elevation = 90 - Angle(offset, kUp); elevation > maxUpShootAng) {
        return false;
    }
    const Ray sight(transform.Position() + kUp * kSightHeight, WithY(offset, 0));
    return !Physics::CastRay(sight, Length(offset), wallsMask);
}

}  // namespace nightjar
