#pragma once

#include "authoring/building/outline.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"

namespace nightjar {

/// Hangs things at even distances along the edges of the `BuildingOutline` above it, such as pictures in the rooms and
/// windows outside, and gives them to its renderer as one mesh. Faces that look north, away from the camera, stay bare.
class WallDressing : public Component {
public:
    static void Describe(Type<WallDressing>& type);

private:
    void OnWake() override;
    void Check(Complaints& complaints) const;
    void Dress(MeshData& mesh, const Edge& edge) const;
    bool IsCovered(Vec3 place, const Edge& edge) const;

    Along along = Along::InnerFaces;
    List<Ref<Mesh>> meshes;  // each with its back at z = 0; one is picked for each place
    float spacing = 2;       // the least length of wall that one takes, in metres
    LayerMask avoids;        // none hangs behind something on these layers
    List<float> heights{0};  // a row of them at each
};

}  // namespace nightjar
