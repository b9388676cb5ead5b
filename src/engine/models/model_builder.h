#pragma once

#include "engine/render/mesh_data.h"

namespace nightjar {

class Model;
struct ShapeList;

/// Merges shapes into one mesh, with the colours and bones that `model` knows.
MeshData BuildModel(const Model& model, const ShapeList& shapes, float detail);

}  // namespace nightjar
