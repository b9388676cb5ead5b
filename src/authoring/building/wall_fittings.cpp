/*
 * Tries the middle of each inner face and mounts an object where the wall faces the camera, is
 * long enough and has no fitting near. What it mounts becomes a child of its own object, and
 * `HasFittingNear` measures against those children, so earlier edges win over later ones.
 */
#include "authoring/building/wall_fittings.h"

#include "engine/scene/object.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(WallFittings);

void WallFittings::Describe(Type<WallFittings>& type)
{
    type.Field("fitting", &WallFittings::fitting).Required();
    type.Field("shortestWall", &WallFittings::shortestWall);
    type.Field("spacing", &WallFittings::spacing);
}

void WallFittings::OnWake()
{
    for (const Edge& edge : GetInParents<BuildingOutline>()->Edges(Along::InnerFaces)) {
        const Vec3 middle = Lerp(edge.Left(), edge.Right(), 0.5f);
        const bool facesCamera = edge.Outwards().z < -0.5f;
        if (facesCamera && Distance(edge.left, edge.right) >= shortestWall && !HasFittingNear(middle)) {
            const Ref<Object> mounted = Instantiate(
                fitting, {.parent = GetTransform(), .position = middle, .rotation = LookRotation(edge.Outwards())});
            // The count already includes the new child, so numbers start at 1 if there were no
            // children before.
            mounted->SetName(fmt::format("{}{}", fitting->Name(), GetTransform().ChildCount()));
        }
    }
}

bool WallFittings::HasFittingNear(Vec3 place) const
{
    const auto isNear = [&](const Transform* other) { return Distance(other->Position(), place) < spacing; };
    return std::ranges::any_of(GetTransform().Children(), isNear);
}

}  // namespace nightjar
