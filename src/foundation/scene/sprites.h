#pragma once

#include "engine/ui/image.h"

namespace nightjar::inline Zantric::FrameworkExtensions {

/// Shows the sprite at the size that it was made for.
inline void SetNativeSizedSprite(Image& image, Ref<Sprite> sprite)
{
    image.SetSprite(sprite);
    image.SetNativeSize();
}

}  // namespace nightjar::inline Zantric::FrameworkExtensions
