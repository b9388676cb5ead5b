#pragma once

#include "engine/physics/world/collider_index.h"
#include "engine/physics/world/contact_book.h"

namespace nightjar {

/// Notes all that a trigger touches now, or has passed through since the last step.
void SenseWith(ColliderProxy& trigger, const ColliderIndex& index, ContactBook& contacts);

}  // namespace nightjar
