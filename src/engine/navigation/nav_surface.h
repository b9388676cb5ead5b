#pragma once

#include "engine/content/type.h"
#include "engine/scene/layers.h"

namespace nightjar {

class NavMesh;
class NavObstacle;
struct BakeInput;

/// Bakes the navigation mesh from the colliders of its scene that are solid and have no body. A level has one,
/// anywhere. The bake begins on another thread as the level wakes, while the scenes that come with it are built, and
/// is taken at its start step, or at the first query if that comes sooner.
class NavSurface : public Component {
public:
    NavSurface();
    ~NavSurface() override;

    /// Null if there is nothing to walk on. What was begun early is used only if the level is still as it was then.
    std::unique_ptr<NavMesh> Bake();

    static void Describe(Type<NavSurface>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// The colliders as they stand, and the obstacles in the order that the input has their shapes.
    BakeInput Gather(List<Ref<NavObstacle>>& obstacles) const;

    struct Early;
    std::unique_ptr<Early> early;

    LayerMask ground = LayerMask::Of(8);  // the tops of these boxes are walked on
    std::optional<LayerMask> walls;       // these are walked round; unless given, all that a "Character" bumps into
    float agentRadius = 0.375f;           // how far paths keep from walls
    float agentHeight = 1.6f;
    float stepHeight = 0.2f;
    float cellSize = 0.125f;
};

}  // namespace nightjar
