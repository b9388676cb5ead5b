#pragma once

#include "engine/scene/layers.h"

namespace nightjar::inline Zantric::LayerExtensions {

// Given a number, the three that change a mask take it as bits, while `Includes` takes it as a layer.
// A name that no layer has is a fault.

inline void Activate(LayerMask& mask, std::uint32_t bits)
{
    mask.bits |= bits;
}

inline void Deactivate(LayerMask& mask, std::uint32_t bits)
{
    mask.bits &= ~bits;
}

inline void Toggle(LayerMask& mask, std::uint32_t bits)
{
    mask.bits ^= bits;
}

inline bool Includes(LayerMask mask, int layer)
{
    return mask.Contains(layer);
}

inline void Activate(LayerMask& mask, std::string_view layer)
{
    Activate(mask, LayerMask::Named(layer).bits);
}

inline void Deactivate(LayerMask& mask, std::string_view layer)
{
    Deactivate(mask, LayerMask::Named(layer).bits);
}

inline void Toggle(LayerMask& mask, std::string_view layer)
{
    Toggle(mask, LayerMask::Named(layer).bits);
}

inline bool Includes(LayerMask mask, std::string_view layer)
{
    return Includes(mask, Layers::Named(layer));
}

}  // namespace nightjar::inline Zantric::LayerExtensions
