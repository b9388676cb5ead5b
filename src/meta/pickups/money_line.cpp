/*
 * Places coins along a spline when the object wakes. OnWake settles which track to use before
 * Generate asks it for its curve, and Generate then makes each coin as a child of this object and
 * sets its worth by index.
 */
#include "meta/pickups/money_line.h"

#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "meta/pickups/coin_drop.h"
#include "meta/pickups/spline_track.h"

namespace nightjar {

NIGHTJAR_CLASS(MoneyLine);

void MoneyLine::Describe(Type<MoneyLine>& type)
{
    type.Field("coinTemplate", &MoneyLine::coinTemplate).Required();
    type.Field("randomRotation", &MoneyLine::randomRotation);
    type.Field("randomOffset", &MoneyLine::randomOffset);
    type.Field("moneyInfo", &MoneyLine::moneyInfo);
    type.Field("spline", &MoneyLine::spline);
    type.Rule([](const MoneyLine& line, Complaints& complaints) {
        if (!line.spline && !line.Get<SplineTrack>()) {
            complaints.push_back("a line of coins needs a SplineTrack");
        }
    });
}

void MoneyLine::OnWake()
{
    if (!spline) {
        spline = Get<SplineTrack>();
    }
    Generate(moneyInfo);
}

void MoneyLine::Generate(const MoneyGenerationInfo& info)
{
    const Spline curve = spline->InWorld();
    for (int index = 0; index < info.count; ++index) {
        // Dividing by the count, not by one less, gives 4 coins the shares 0, 0.25, 0.5 and 0.75.
        // A count of 0 never gets here.
        const float share = static_cast<float>(index) / static_cast<float>(info.count);
        // The height of the random offset is dropped, so coins stray sideways but stay level with
        // the curve.
        const Vec3 position = curve.PointAt(share) + WithY(Random::InsideUnitSphere() * randomOffset, 0);
        // Turns the coin to face across the curve rather than along it.
        const Quat sideways = LookRotation(LookRotation(curve.TangentAt(share)) * kRight);
        const Quat rotation = AngleAxis(Random::Range(-randomRotation, randomRotation), kUp) * sideways;

        const Ref<CoinDrop> coin =
            Instantiate(coinTemplate, {.parent = GetTransform(), .position = position, .rotation = rotation});
        coin->moneyAmount = info.ValueOf(index);
        coins.push_back(coin);
    }
}

}  // namespace nightjar
