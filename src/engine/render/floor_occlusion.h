#pragma once

#include "engine/math/rect.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace nightjar {

/// A plan of how hemmed in the floor is by the walls and furniture that stand on it. Floors darken by it, which
/// seats things on the ground for the price of one look-up.
class FloorOcclusion {
public:
    /// `scenery` is in world space.
    void Bake(std::span<const Mesh* const> scenery);

    Texture& Map() { return map; }
    /// The x and z that the map covers.
    Rect Area() const { return area; }

private:
    Texture map;
    Rect area{{0, 0}, {1, 1}};
};

}  // namespace nightjar
