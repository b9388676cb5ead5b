#pragma once

// The whole of `Helper`: waves, plane geometry, cone tests, random rounding and walks of the hierarchy.

#include "foundation/logging/inspection.h"
#include "foundation/math/geometry.h"
#include "foundation/random/random_values.h"
#include "foundation/scene/hierarchy.h"
#include "foundation/scene/quick_sound.h"
