#pragma once

#include "engine/render/static_batches.h"
#include "engine/scene/layers.h"

namespace nightjar {

/// Picks, from all the running renderers, what a viewpoint sees.
class VisibleSet {
public:
    enum class Casters { Scenery, All };

    /// Takes stock of the renderers. Comes before each camera's lists, as game code may run between cameras.
    void Update();

    /// Both add to a list that has been begun.
    void AddVisible(DrawList& list, LayerMask layers) const;
    void AddCasters(DrawList& list, LayerMask layers, Casters which) const;

    /// The batches that cast shadows on the floor, in world space.
    std::vector<const Mesh*> Scenery() const;
    int SceneryVersion() const { return batches.CasterVersion(); }
    bool HasScenery(LayerMask layers) const;

private:
    StaticBatches batches;
    std::vector<Renderer*> unbatched;
};

}  // namespace nightjar
