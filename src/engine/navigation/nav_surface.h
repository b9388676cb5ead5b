#pragma once

#include "engine/content/type.h"
#include "engine/scene/layers.h"

namespace nightjar {

class NavMesh;

/// Bakes the navigation mesh from the colliders of its scene that are solid and have no body. A level has one,
/// anywhere. The bake happens at its start step, or at the first query if that comes sooner.
class NavSurface : public Component {
public:
    /// Null if there is nothing to walk on.
    std::unique_ptr<NavMesh> Bake() const;

    static void Describe(Type<NavSurface>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    LayerMask ground = LayerMask::Of(8);  // the tops of these boxes are walked on
    std::optional<LayerMask> walls;       // these are walked round; unless given, all that a "Character" bumps into
    float agentRadius = 0.375f;           // how far paths keep from walls
    float agentHeight = 1.6f;
    float stepHeight = 0.2f;
    float cellSize = 0.125f;
};

}  // namespace nightjar
