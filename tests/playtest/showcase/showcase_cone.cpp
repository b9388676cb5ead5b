/*
 * Rebuilds a fan-shaped mesh after each frame by casting rays from the object across its angle.
 * Each ray ends at what it hits or at full reach, and neighbouring ends are joined to the centre.
 */
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace nightjar {

/// Draws a fan on the floor that walls and furniture cut short.
class ShowcaseCone : public Component {
public:
    static void Describe(Type<ShowcaseCone>& type)
    {
        type.Field("reach", &ShowcaseCone::reach);
        type.Field("angle", &ShowcaseCone::angle);
        type.Field("blockers", &ShowcaseCone::blockers);
    }

private:
    static constexpr int kRays = 64;
    static constexpr float kSightHeight = 0.25f;

    void OnAfterFrame() override
    {
        const Transform& transform = GetTransform();
        MeshData& fan = Get<MeshRenderer>()->OwnMesh().Edit();
        fan.Clear();
        const VertexIndex source = fan.AddVertex({});
        for (int i = 0; i <= kRays; ++i) {
            // With an angle of 56, ray 0 points 28 degrees to one side, ray 32 straight ahead and
            // ray 64 28 degrees to the other.
            const Vec3 direction = AngleAxis(angle * (static_cast<float>(i) / kRays - 0.5f), kUp) * kForward;
            // The ray is cast in world space, while the vertex below uses the local direction.
            const Ray sight(WithY(transform.Position(), kSightHeight), transform.DirectionToWorld(direction));
            const std::optional<RayHit> hit = Physics::CastRay(sight, reach, blockers);
            const float seen = hit ? hit->distance : reach;
            const VertexIndex tip = fan.AddVertex({.position = direction * seen, .uv = {0, seen / reach}});
            // The first ray has no neighbour yet, so 65 tips make 64 triangles.
            if (i > 0) {
                fan.AddTriangle(source, tip - 1, tip);
            }
        }
    }

    float reach = 5.5f;
    float angle = 56;
    LayerMask blockers;
};

NIGHTJAR_CLASS(ShowcaseCone);

}  // namespace nightjar
