/*
 * Turns a track's local points into a curve in world space. InWorld computes it afresh at each
 * call, so a curve fetched earlier does not follow the object when that moves.
 */
#include "meta/pickups/spline_track.h"

#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(SplineTrack);

void SplineTrack::Describe(Type<SplineTrack>& type)
{
    type.Field("points", &SplineTrack::points);
    type.Rule([](const SplineTrack& track, Complaints& complaints) {
        if (track.points.Count() < 2) {
            complaints.push_back("a curve needs at least two points");
        }
    });
}

Spline SplineTrack::InWorld() const
{
    std::vector<Vec3> inWorld;
    for (const Vec3& point : points) {
        inWorld.push_back(GetTransform().PointToWorld(point));
    }
    return Spline(std::move(inWorld));
}

}  // namespace nightjar
