#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace nightjar {

class Object;
class Transform;

/// Copies of `coin` under `parent`, switched off until they fly.
List<Ref<Object>> MakeCoinPool(Ref<Object> coin, Transform& parent, int count);

}  // namespace nightjar
