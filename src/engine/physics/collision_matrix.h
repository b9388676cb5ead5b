#pragma once

#include "engine/scene/layers.h"

#include <array>

namespace nightjar {

/// A layer as a key in content, by its name or number.
struct LayerKey {
    int number = 0;

    auto operator<=>(const LayerKey&) const = default;
};

NIGHTJAR_DECLARE_CODEC(LayerKey);

/// Which layers touch which, for solid contacts and triggers alike: content/collisions.yaml.
class CollisionMatrix : public Asset {
public:
    static constexpr std::string_view kId = "collisions";

    LayerMask TouchedBy(int layer) const { return rows.at(layer); }

    static void Describe(Type<CollisionMatrix>& type);

private:
    void OnLoad() override;

    std::map<LayerKey, LayerMask> touches;  // each pair needs only one mention
    std::array<LayerMask, kLayerCount> rows;
};

}  // namespace nightjar
