#pragma once

// The whole of `FrameworkExtensions`: small operations on numbers, vectors, colours, lists and objects.

#include "foundation/collections/list_copies.h"
#include "foundation/math/color_copies.h"
#include "foundation/math/numbers.h"
#include "foundation/math/vector_copies.h"
#include "foundation/random/random_picks.h"
#include "foundation/random/random_values.h"
#include "foundation/scene/hierarchy.h"
#include "foundation/scene/making.h"
#include "foundation/scene/sprites.h"

namespace nightjar::inline Zantric {

// The everyday ones need no prefix.
using FrameworkExtensions::IncX;
using FrameworkExtensions::IncY;
using FrameworkExtensions::IncZ;
using FrameworkExtensions::MultX;
using FrameworkExtensions::MultY;
using FrameworkExtensions::MultZ;
using FrameworkExtensions::SetAlpha;
using FrameworkExtensions::SetX;
using FrameworkExtensions::SetY;
using FrameworkExtensions::SetZ;
using FrameworkExtensions::ToXZ;

}  // namespace nightjar::inline Zantric
