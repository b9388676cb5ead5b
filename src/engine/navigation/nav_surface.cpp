#include "engine/navigation/nav_surface.h"

#include "engine/content/content.h"
#include "engine/navigation/mesh/bake.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collision.h"
#include "engine/physics/collision_matrix.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace nightjar {

NIGHTJAR_CLASS(NavSurface);

namespace {

constexpr float kFinestCell = 0.05f;  // metres

bool IsPartOfLevel(const Collider& collider)
{
    return collider.IsEnabled() && collider.GetObject().IsActive() && !collider.IsTrigger() && !collider.Body() &&
           !collider.GetInParents<NavObstacle>();
}

LayerMask WhatCharactersBumpInto()
{
    const int character = Layers::Named("Character");
    return Content::Load<CollisionMatrix>(CollisionMatrix::kId)->TouchedBy(character) & ~LayerMask::Of(character);
}

}  // namespace

void NavSurface::Describe(Type<NavSurface>& type)
{
    type.WakesFirst();
    type.Field("ground", &NavSurface::ground);
    type.Field("walls", &NavSurface::walls);
    type.Field("agentRadius", &NavSurface::agentRadius);
    type.Field("agentHeight", &NavSurface::agentHeight);
    type.Field("stepHeight", &NavSurface::stepHeight);
    type.Field("cellSize", &NavSurface::cellSize);
    type.Rule([](const NavSurface& surface, Complaints& complaints) {
        if (surface.cellSize < kFinestCell) {
            complaints.push_back(fmt::format("cellSize must be at least {}", kFinestCell));
        }
        if (surface.agentRadius < 0 || surface.stepHeight < 0 || surface.agentHeight <= surface.stepHeight) {
            complaints.emplace_back("agentRadius and stepHeight must not be negative, and agentHeight above a step");
        }
    });
}

std::unique_ptr<NavMesh> NavSurface::Bake() const
{
    BakeInput input{agentRadius, agentHeight, stepHeight, cellSize};
    const LayerMask blocking = walls ? *walls : WhatCharactersBumpInto();
    for (const Transform* root : GetObject().GetScene()->Roots()) {
        for (const Ref<Collider>& collider : root->GetAllInChildren<Collider>()) {
            const ColliderShape shape = collider->WorldShape();
            const int layer = collider->GetObject().Layer();
            if (!shape.HasVolume() || !IsPartOfLevel(*collider)) {
                continue;
            }
            if (ground.Contains(layer) && shape.IsBox()) {
                input.floors.push_back(shape);
            } else if (blocking.Contains(layer)) {
                input.walls.push_back(shape);
            }
        }
        std::ranges::copy(root->GetAllInChildren<NavObstacle>(Inactive::Include), std::back_inserter(input.obstacles));
    }
    return BakeNavMesh(input);
}

void NavSurface::OnEnable()
{
    Navigation::Instance().UseSurface(this);
}

void NavSurface::OnStart()
{
    Navigation::Instance().Mesh();
}

void NavSurface::OnDisable()
{
    if (Navigation& navigation = Navigation::Instance(); navigation.surface == this) {
        navigation.UseSurface({});
    }
}

}  // namespace nightjar
