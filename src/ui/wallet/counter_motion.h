#pragma once

#include "engine/routines/routine.h"
#include <functional>

namespace nightjar {

class Transform;

/// The bump with which a counter's icon takes a coin.
void PunchIcon(Transform& icon);

/// Shows, frame by frame, the numbers on a smooth way from one amount to another.
Routine CountSmoothly(int from, int to, float seconds, std::function<void(int)> show);

/// The whole amount that lies this share of the way from one to the other, exactly even for large ones.
int AmountBetween(int from, int to, float share);

}  // namespace nightjar
