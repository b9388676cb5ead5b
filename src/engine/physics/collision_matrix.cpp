/*
 * Reads from content which layers touch, and spreads the pairs over one row for each layer.
 */
#include "engine/physics/collision_matrix.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(CollisionMatrix);

void Codec<LayerKey>::Read(Reader& reader, const Node& node, Value& value)
{
    value.number = Layers::Read(reader, node);
}

Node Codec<LayerKey>::Write(const Value& value)
{
    return WriteValue(value.number);
}

void CollisionMatrix::Describe(Type<CollisionMatrix>& type)
{
    type.Field("touches", &CollisionMatrix::touches).Required();
}

void CollisionMatrix::OnLoad()
{
    for (const auto& [layer, others] : touches) {
        for (int other = 0; other < kLayerCount; ++other) {
            if (others.Contains(other)) {
                // Marking both rows makes the answer the same from either side, even if content
                // names the pair under one layer only. A second mention changes nothing.
                rows.at(layer.number) = rows.at(layer.number) | LayerMask::Of(other);
                rows.at(other) = rows.at(other) | LayerMask::Of(layer.number);
            }
        }
    }
}

}  // namespace nightjar
