#pragma once

#include "engine/render/bitmap.h"

namespace nightjar {

/// How many times its own width and height an icon is drawn at.
inline constexpr int kIconOversampling = 2;

/// Shrinks an oversampled picture to its own size, with an even ink line of `outline` pixels round all that it shows.
Bitmap FinishIcon(const Bitmap& large, float outline);

}  // namespace nightjar
