#pragma once

#include "engine/content/asset.h"
#include "engine/content/codec.h"

namespace nightjar {

inline constexpr int kLayerCount = 32;

/// A set of layers. Content writes a list of names or numbers, `all`, or the bits as one number.
struct LayerMask {
    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(int layer) { return {1U << layer}; }
    static LayerMask Named(std::string_view name);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1U) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

NIGHTJAR_DECLARE_CODEC(LayerMask);

/// The names of the layers that objects are sorted into for physics and cameras: content/layers.yaml.
class Layers : public Asset {
public:
    /// A fault if no layer has this name.
    static int Named(std::string_view name);
    /// Reads a layer's name or number.
    static int Read(Reader& reader, const Node& node);

    static void Describe(Type<Layers>& type);

private:
    static std::optional<int> Find(std::string_view name);

    std::map<std::string, int, std::less<>> numbers;
};

}  // namespace nightjar
