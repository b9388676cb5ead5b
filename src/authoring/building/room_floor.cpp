/*
 * On waking, joins the areas of one room into a single white mesh at height 0 for the renderer
 * beside it; no areas give an empty mesh.
 */
#include "authoring/building/room_floor.h"

#include "engine/render/mesh_renderer.h"

namespace nightjar {

NIGHTJAR_CLASS(RoomFloor);

void RoomFloor::Describe(Type<RoomFloor>& type)
{
    type.Field("areas", &RoomFloor::areas);
}

void RoomFloor::OnWake()
{
    MeshData mesh;
    for (const Area& area : areas) {
        AddLevelQuad(mesh, area, 0, Color::White);
    }
    Get<MeshRenderer>()->SetMeshData(std::move(mesh));
}

}  // namespace nightjar
