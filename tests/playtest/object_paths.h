#pragma once

#include "engine/scene/object.h"

namespace nightjar::playtest {

/// Every object of every scene, active or not, parents first.
std::vector<Object*> AllObjects();

/// The objects whose path ends with `path`, which may be just a name. One whose whole path it is hides the others.
std::vector<Object*> ObjectsAt(std::string_view path);

/// The one object that `path` means: the only match, or else the only active one. Otherwise a `Failure`.
Object& ObjectAt(std::string_view path);

}  // namespace nightjar::playtest
